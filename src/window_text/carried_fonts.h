// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Gives Qt every face that the build put among the program's resources
// (src/window_text/CMakeLists.txt lists them), each on its own, so that one that
// fails leaves the others. Needs the application object.
void AddCarriedFonts();
