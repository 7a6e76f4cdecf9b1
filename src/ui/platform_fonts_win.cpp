// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

#include <QFontDatabase>

// "Monotype Corsiva" comes only with some office suites, and Windows has no
// other chancery hand with Cyrillic letters; the program brings Z003. It
// brings Liberation Sans too, for accents: Windows' own Tahoma and Microsoft
// Sans Serif have them, but not every system that runs Windows programs
// does (Wine's own Tahoma has none).
void AddCarriedFonts()
{
    // Each on its own, so that one that fails leaves the others.
    static const bool added [[maybe_unused]] = [] {
        for (const char *face : {"Z003-MediumItalic.otf", "LiberationSans-Regular.ttf"})
            if (QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + QLatin1StringView(face)) < 0)
                qWarning("The carried face %s could not be added", face);
        return true;
    }();
}

QString AccentFace()
{
    AddCarriedFonts();
    return QStringLiteral("Liberation Sans");
}

// "MS Sans Serif" is a bitmap face on Windows, and has Cyrillic letters only
// on a Windows set up for Russian: there Qt draws it with letters out of
// other faces and out of place. Microsoft Sans Serif is its outline
// successor, drawn to its metrics, on every Windows; Tahoma is on every
// Windows too, and Wine brings a face of that name.
QStringList SansSerifFaces()
{
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")};
}
