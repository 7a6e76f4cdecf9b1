// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

#include <QFontDatabase>

// "Monotype Corsiva" comes only with some office suites, and Windows has no
// other chancery hand with Cyrillic letters; the program brings Z003.
void AddCarriedFonts()
{
    static const bool added [[maybe_unused]] =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Z003-MediumItalic.otf")) >= 0;
}

// Microsoft Sans Serif is the outline successor of MS Sans Serif, drawn to
// its metrics, on every Windows; Tahoma is on every Windows too, and Wine
// brings a face of that name.
QStringList SansSerifStandIns()
{
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma")};
}
