// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "design_fonts.h"

#include "platform_fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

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
    static const QStringList families = [] {
        const QString designed = QStringLiteral("MS Sans Serif");
        QStringList faces;
        // Installed without Cyrillic letters (as under Wine, and on a Windows
        // set up for a Western language), the designed face would leave Qt to
        // draw every Russian letter in some fallback face, mostly a serif one.
        if (!QFontDatabase::hasFamily(designed)
            || QFontDatabase::writingSystems(designed).contains(QFontDatabase::Cyrillic))
            faces << designed;
        return faces << SansSerifStandIns();
    }();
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

void SetPointSize(QWidget &widget, int points)
{
    QFont font = widget.font();
    font.setPixelSize(PointsToPixels(points, widget.logicalDpiY()));
    widget.setFont(font);
}
