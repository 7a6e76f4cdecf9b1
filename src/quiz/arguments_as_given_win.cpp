// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "file_name_bytes.h"

#include <QCoreApplication>

// Windows' names are UTF-16 already, and Qt reads the command line as such:
// argv is only the ANSI code page's lossy copy.
QStringList ArgumentsAsGiven(int, char *[])
{
    return QCoreApplication::arguments().mid(1);
}
