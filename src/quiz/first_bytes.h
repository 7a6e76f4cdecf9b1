// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArray>
#include <QString>

// Up to `count` bytes from the start of the file at `path`, opened for
// reading only and read only when it is a regular file; nothing when it is
// anything else or cannot be read. Opening never blocks, on a FIFO say.
QByteArray FirstBytesOfRegularFile(const QString &path, qsizetype count);
