// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "carried_fonts.h"

#include <QDir>
#include <QFontDatabase>

// Registers the files under :/fonts with Qt's font database in name order; a negative id means a
// failed load, warned of and passed over.
void AddCarriedFonts()
{
    const QDir carried(QStringLiteral(":/fonts"));
    for (const QString &face : carried.entryList(QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(carried.filePath(face)) < 0)
            qWarning("The carried face %s could not be added", qUtf8Printable(face));
}
