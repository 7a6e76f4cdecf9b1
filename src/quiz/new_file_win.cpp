// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "new_file.h"

#include <QDir>

#include <windows.h>

namespace {

// Not in every SDK's headers (MinGW's lack it).
constexpr DWORD kDiskQuotaExceeded = 1295;

// ERROR_SUCCESS gives Kind::None, so WriteNewFile can pass its final `error` here whether or not
// it failed.
FileFailure FailureOf(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS: return {};
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return {FileFailure::Kind::Exists, {}};
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_DRIVE: return {FileFailure::Kind::NoFolder, {}};
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
    case ERROR_NETWORK_ACCESS_DENIED: return {FileFailure::Kind::NoPermission, {}};
    case ERROR_WRITE_PROTECT: return {FileFailure::Kind::ReadOnly, {}};
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case kDiskQuotaExceeded: return {FileFailure::Kind::NoSpace, {}};
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
    case ERROR_REM_NOT_LIST:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_NETWORK_UNREACHABLE:
    case ERROR_HOST_UNREACHABLE:
    case ERROR_NO_NETWORK:
    case ERROR_CONNECTION_ABORTED:
    case ERROR_SEM_TIMEOUT:
    case ERROR_NOT_READY:
    case ERROR_DEVICE_NOT_CONNECTED: return {FileFailure::Kind::Unreachable, {}};
    default: return {FileFailure::Kind::Other, qt_error_string(int(error))};
    }
}

// Windows' own form of the path, long ones (a deep share) included.
std::wstring Native(const QString &path)
{
    QString native = QDir::toNativeSeparators(QDir::cleanPath(path));
    // A share's \\server\share\a.txt becomes \\?\UNC\server\share\a.txt, its two leading
    // backslashes dropped by mid(2); C:/x/../a.txt becomes \\?\C:\a.txt.
    if (native.startsWith(QStringLiteral("\\\\")))
        native = QStringLiteral("\\\\?\\UNC\\") + native.mid(2);
    else
        native = QStringLiteral("\\\\?\\") + native;
    return native.toStdWString();
}

} // namespace

FileFailure WriteNewFile(const QString &path, const QByteArray &bytes)
{
    const std::wstring name = Native(path);
    // CREATE_NEW: an existing file is never opened.
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                    FILE_ATTRIBUTE_HIDDEN, nullptr);
    // Nothing was created, so this returns without reaching DeleteFileW, which would otherwise
    // remove a file that was there before.
    if (file == INVALID_HANDLE_VALUE)
        return FailureOf(GetLastError());
    DWORD error = ERROR_SUCCESS;
    qsizetype done = 0;
    while (error == ERROR_SUCCESS && done < bytes.size()) {
        DWORD written = 0;
        // Chunks of at most 1 MiB keep the size within a DWORD however large `bytes` is: 2.5 MiB
        // goes out as 1, 1 and 0.5 MiB.
        const DWORD chunk = DWORD(std::min<qsizetype>(bytes.size() - done, 1 << 20));
        if (!WriteFile(file, bytes.constData() + done, chunk, &written, nullptr))
            error = GetLastError();
        done += written;
    }
    // Flushing comes before the close, as it needs the open handle, and is skipped once a write
    // has failed.
    if (error == ERROR_SUCCESS && !FlushFileBuffers(file))
        error = GetLastError();
    // The handle is closed on every path, and an earlier error is not overwritten by one from the
    // close.
    if (!CloseHandle(file) && error == ERROR_SUCCESS)
        error = GetLastError();
    // This must follow CloseHandle: the file was opened with share mode 0, which would refuse the
    // deletion while the handle is open.
    if (error != ERROR_SUCCESS)
        DeleteFileW(name.c_str());
    return FailureOf(error);
}

FileFailure RenameWithoutReplacing(const QString &from, const QString &to)
{
    const std::wstring target = Native(to);
    // Without MOVEFILE_REPLACE_EXISTING an existing file stays as it is.
    if (!MoveFileExW(Native(from).c_str(), target.c_str(), 0))
        return FailureOf(GetLastError());
    // Clears the hidden mark set by WriteNewFile and leaves the other attributes as they are. The
    // rename has already succeeded, so a failure here does not change the result.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES)
        SetFileAttributesW(target.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN));
    return {};
}

void RemoveOwnFile(const QString &path)
{
    DeleteFileW(Native(path).c_str());
}
