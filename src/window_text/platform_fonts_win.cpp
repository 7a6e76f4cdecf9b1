// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

#include "carried_fonts.h"

#include <QCoreApplication>

// "Monotype Corsiva" comes only with some office suites, and Windows has no
// other chancery hand with Cyrillic letters; the program brings Z003. It
// brings Liberation Sans too, for accents: Windows' own Tahoma and Microsoft
// Sans Serif have them, but not every system that runs Windows programs
// does (Wine's own Tahoma has none).
void SetUpFonts()
{
    // Added as Qt makes the application object: its font database needs one.
    qAddPreRoutine(AddCarriedFonts);
}

QString AccentFace()
{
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
