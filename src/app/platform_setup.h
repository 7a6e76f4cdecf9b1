// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// The status of a program that could not show its window at all, having
// said why on standard error.
constexpr int kNoWindowSystemStatus = 2;

// The system as the program needs it, set up first in main, before the
// application object: the fonts (platform_fonts.h) and, in the
// self-contained Linux build, what that build's Qt lacks: an X display
// known to be there, and the window's title written as WM_NAME too. What
// needs the application object, Qt runs as it makes it. False where no
// window can be shown (the self-contained program with no X server to
// reach), said on standard error, before Qt would abort the program.
// `argc` and `argv` are main's, as Qt takes its options from them.
bool SetUpPlatform(int argc, char *argv[]);
