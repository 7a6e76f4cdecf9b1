// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "platform_setup.h"

#include "platform_fonts.h"

// Qt knows this system's window system itself, and writes the window's
// title as every tool reads it.
bool SetUpPlatform(int, char *[])
{
    SetUpFonts();
    return true;
}
