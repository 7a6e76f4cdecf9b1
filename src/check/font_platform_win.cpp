// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "font_platform.h"

#include "platform_fonts.h"

#include <QByteArray>

// Windows' own platform takes its fonts from Windows, as the program does,
// and opens no window for a console program that shows none.
void SetUpPlatform()
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows"));
    SetUpFonts();
}
