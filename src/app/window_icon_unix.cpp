// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "window_icon.h"

// The desktop takes the icon from the menu entry, which names the installed one.
void UseProgramIcon()
{
}
