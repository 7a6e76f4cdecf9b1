// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

#include <QFontDatabase>

// The system's packages bring the fonts (Z003 is in fonts-urw-base35), and
// its fontconfig configuration.
void SetUpFonts()
{
}

// Qt 6.4: Liberation Sans (fonts-liberation2) comes before the desktop's
// sans serif face. That is DejaVu Sans on most systems, and DejaVu Sans
// places its combining accents by a point of the accent's outline (a GPOS
// anchor of format 2), which Qt 6.4 on FreeType hands to HarfBuzz with its
// vertical sign turned over. Every accent then lands some two accent heights too
// high: cut off above a one-line question, over the line above in a wrapped
// one, and out of an option altogether, so that «за́мок» shows as «замок».
// Liberation Sans gives its accents plain coordinates, has Cyrillic and
// Latin letters with room above the capitals for them, and is a sans serif
// drawn to the same widths as the usual Windows one. With a Qt that places
// DejaVu Sans's accents right (tests/tst_drawn_texts.cpp's
// accentOverItsLetter passes with "Sans Serif" first) the order could go.
QString AccentFace()
{
    return QStringLiteral("Liberation Sans");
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
    // Then fontconfig's name for the desktop's sans serif face.
    return faces << QStringLiteral("Liberation Sans") << QStringLiteral("Sans Serif");
}
