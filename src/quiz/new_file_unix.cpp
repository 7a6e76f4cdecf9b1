// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "new_file.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Takes 0 as well, giving Kind::None, so that WriteNewFile can end in one return for success and
// failure alike.
FileFailure FailureOf(int error)
{
    switch (error) {
    case 0: return {};
    case EEXIST: return {FileFailure::Kind::Exists, {}};
    case ENOENT:
    case ENOTDIR: return {FileFailure::Kind::NoFolder, {}};
    case EACCES:
    case EPERM: return {FileFailure::Kind::NoPermission, {}};
    case EROFS: return {FileFailure::Kind::ReadOnly, {}};
    case ENOSPC:
    case EDQUOT: return {FileFailure::Kind::NoSpace, {}};
    case EIO:
    case ENOTCONN:
    case ETIMEDOUT:
    case EHOSTDOWN:
    case EHOSTUNREACH:
    case ENETDOWN:
    case ENETUNREACH:
    case ECONNRESET:
    case ECONNABORTED:
    case ESTALE:
    case EREMOTEIO: return {FileFailure::Kind::Unreachable, {}};
    // Only here is the system's text kept; the other kinds are told by `kind` alone.
    default: return {FileFailure::Kind::Other, qt_error_string(error)};
    }
}

QByteArray Native(const QString &path)
{
    return QFile::encodeName(path);
}

// Returns 0 or the errno of the write that failed. One write may take fewer bytes than asked, so
// the loop goes on from `done`; empty `bytes` write nothing and succeed.
int WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        done += written;
    }
    return 0;
}

} // namespace

FileFailure WriteNewFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray name = Native(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Returns before the unlink below: with Exists, the file of that name is someone else's and
    // must stay.
    if (fd < 0)
        return FailureOf(errno);
    int error = WriteAll(fd, bytes);
    // A network file system may tell a full disk only here, or at close.
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // The file is closed even after an error, but the first error is the one kept. EINTR is not
    // counted as a failure, since on Linux the descriptor is released all the same.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    // unlink may change errno, which no longer matters: the code to report is already in `error`.
    if (error != 0)
        ::unlink(name.constData());
    return FailureOf(error);
}

FileFailure RenameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = Native(from);
    const QByteArray target = Native(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    // EINVAL comes from a file system that does not know RENAME_NOREPLACE, ENOSYS from a kernel
    // without renameat2. Any other error, EEXIST among them, is final and does not reach the link
    // fallback.
    if (errno != EINVAL && errno != ENOSYS)
        return FailureOf(errno);
    // NFS has no such rename; a hard link is made only where no file of the
    // name is, which is what is needed.
    if (::link(source.constData(), target.constData()) != 0)
        return FailureOf(errno);
    ::unlink(source.constData());
    return {};
}

void RemoveOwnFile(const QString &path)
{
    ::unlink(Native(path).constData());
}
