// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_fonts.h"

// The system's packages bring the fonts (Z003 is in fonts-urw-base35).
void AddCarriedFonts()
{
}

// Fontconfig's name for the desktop's sans serif face.
QStringList SansSerifStandIns()
{
    return {QStringLiteral("Sans Serif")};
}
