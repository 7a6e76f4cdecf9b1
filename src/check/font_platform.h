// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// The checker's platform, set up first in main, before the application
// object: Qt measures text with the fonts that the program's window would
// find on this system (platform_fonts.h), without a display.
void SetUpPlatform();
