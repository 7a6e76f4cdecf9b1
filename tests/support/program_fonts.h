// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "platform_fonts.h"

#include <QObject>

// A suite that draws or measures text as the programs do: their fonts set up
// as they set them up, first in main, before the application object (Qt
// Test calls initMain there). Its suite links the window's text library.
class ProgramFontsSuite : public QObject
{
public:
    static void initMain() { SetUpFonts(); }
};
