// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "font_platform.h"

#include "platform_fonts.h"

#include <QByteArray>

// Qt's offscreen platform knows the fonts through fontconfig, as the
// window's does on X, and needs no display: the checker runs in a terminal,
// over a remote shell or in a script just the same.
void SetUpPlatform()
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    SetUpFonts();
}
