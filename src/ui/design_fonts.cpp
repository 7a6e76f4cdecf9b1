// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "design_fonts.h"

#include "platform_fonts.h"

#include <QStringList>

namespace {

QFont DesignFont(const QStringList &families, QFont::StyleHint hint, int pixelHeight)
{
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixelHeight);
    return font;
}

} // namespace

QFont SansSerifFont(int pixelHeight)
{
    // Decided once: the faces installed do not change while the program runs.
    static const QStringList families = SansSerifFaces();
    return DesignFont(families, QFont::SansSerif, pixelHeight);
}

QFont CalligraphicFont(int pixelHeight)
{
    // Z003 (Debian's fonts-urw-base35) is a chancery hand with Cyrillic letters.
    AddCarriedFonts();
    return DesignFont({QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003")},
                      QFont::Cursive, pixelHeight);
}

int PointsToPixels(int points, int dotsPerInch)
{
    constexpr int kPointsPerInch = 72;
    return (points * dotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}
