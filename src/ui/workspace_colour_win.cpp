// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "workspace_colour.h"

#include <windows.h>

// Windows has a colour of its own for the workspace, which Qt's palette
// lacks: its Dark role is the buttons' shadow, mid grey in the high-contrast
// sets, where white window text on it reads at less than 4:1.
QColor WorkspaceColour(const QPalette &)
{
    const COLORREF colour = GetSysColor(COLOR_APPWORKSPACE);
    return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}
