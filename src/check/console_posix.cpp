// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "console.h"

#include <cstdio>

// Terminals here take UTF-8, and so do the files and pipes a report goes to.
void WriteText(OutputStream stream, const QString &text)
{
    std::FILE *file = stream == OutputStream::Out ? stdout : stderr;
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file);
    std::fflush(file);
}

// A terminal outlives the checker: nothing to hold.
void HoldOwnConsoleWindow(const QString &)
{
}
