// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "open_for_reading.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

// Share mode FILE_SHARE_READ only: others may read along, but the open fails
// with a sharing violation while another program has the file open for
// writing, and nobody can open it for writing while we read. Qt's own open
// would let writers in both ways.
bool OpenForReading(QFile &file, const QString &fileName, QString *reason)
{
    const QString nativeName = QDir::toNativeSeparators(fileName);
    const HANDLE handle = CreateFileW(reinterpret_cast<const wchar_t *>(nativeName.utf16()),
                                      GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // A folder of that name lands here too: without backup semantics
        // CreateFileW refuses to open one.
        *reason = qt_error_string(int(GetLastError()));
        return false;
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        *reason = qt_error_string(int(GetLastError()));
        CloseHandle(handle);
        return false;
    }
    // Unbuffered: our own buffer is the only one, so nothing beyond it is read.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        *reason = file.errorString();
        _close(fd);   // closes the handle with it
        return false;
    }
    return true;
}
