// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "file_name_bytes.h"

// Qt would turn a byte that is not UTF-8 into a replacement mark for good;
// argv still holds the bytes, with Qt's own options taken out.
QStringList ArgumentsAsGiven(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << FileNameFromBytes(QByteArrayView(argv[i]));
    return arguments;
}
