// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "design_fonts.h"

#include "platform_fonts.h"

#include <QHash>
#include <QRawFont>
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

QFont SansSerifFontFor(const QString &text, int pixelHeight)
{
    const QFont designed = SansSerifFont(pixelHeight);
    // Which accents the designed face has, found once for each accent.
    static QHash<char32_t, bool> inDesignedFace;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing)
            continue;
        auto known = inDesignedFace.find(c.unicode());
        if (known == inDesignedFace.end())
            known = inDesignedFace.insert(c.unicode(), QRawFont::fromFont(designed).supportsCharacter(c));
        if (!*known) {
            static const QStringList families = QStringList(AccentFace()) + SansSerifFaces();
            return DesignFont(families, QFont::SansSerif, pixelHeight);
        }
    }
    return designed;
}

QFont CalligraphicFont(int pixelHeight)
{
    // Z003 (Debian's fonts-urw-base35) is a chancery hand with Cyrillic letters.
    return DesignFont({QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003")},
                      QFont::Cursive, pixelHeight);
}

int PointsToPixels(int points, int dotsPerInch)
{
    constexpr int kPointsPerInch = 72;
    return (points * dotsPerInch + kPointsPerInch / 2) / kPointsPerInch;
}
