// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "first_bytes.h"

#include <QDir>

#include <windows.h>

// Others may go on reading and writing it meanwhile: a look at its first
// bytes must not stand in the way of the program that has it open. A folder
// is refused by CreateFileW itself (no backup semantics); a device or a pipe
// is not a disk file. A shortcut is opened as the file it is, not followed.
QByteArray FirstBytesOfRegularFile(const QString &path, qsizetype count)
{
    const QString nativePath = QDir::toNativeSeparators(path);
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(nativePath.utf16()),
                                      GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return {};
    QByteArray bytes;
    if (GetFileType(handle) == FILE_TYPE_DISK) {
        bytes.resize(count);
        DWORD got = 0;
        if (!ReadFile(handle, bytes.data(), DWORD(count), &got, nullptr))
            got = 0;
        bytes.resize(qsizetype(got));
    }
    CloseHandle(handle);
    return bytes;
}
