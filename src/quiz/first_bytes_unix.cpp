// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "first_bytes.h"

#include "file_name_bytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A device is not even opened, as opening one may do something. Then without
// blocking, so that a FIFO nobody writes to cannot hold the open; without
// becoming the terminal of a device. What it is, is asked again of the
// opened file itself, so that it cannot be swapped in between.
QByteArray FirstBytesOfRegularFile(const QString &path, qsizetype count)
{
    const QByteArray name = FileNameBytes(path);
    struct stat before {};
    if (::stat(name.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return {};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        bytes.resize(count);
        qsizetype got = 0;
        while (got < count) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(count - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        bytes.resize(got);
    }
    ::close(fd);
    return bytes;
}
