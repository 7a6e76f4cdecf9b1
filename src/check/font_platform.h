// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Makes Qt measure text with the fonts the program's window would find on
// this system, without a display: set before the application is made.
void UseWindowFontsWithoutDisplay();
