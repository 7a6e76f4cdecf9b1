// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

#include <QFontDatabase>

// The system's packages bring the fonts (Z003 is in fonts-urw-base35).
void AddCarriedFonts()
{
}

QStringList SansSerifFaces()
{
    const QString designed = QStringLiteral("MS Sans Serif");
    QStringList faces;
    // Installed without Cyrillic letters, the designed face would leave Qt to
    // draw every Russian letter in some fallback face, mostly a serif one.
    if (!QFontDatabase::hasFamily(designed)
        || QFontDatabase::writingSystems(designed).contains(QFontDatabase::Cyrillic))
        faces << designed;
    // Fontconfig's name for the desktop's sans serif face.
    return faces << QStringLiteral("Sans Serif");
}
