// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "workspace_colour.h"

// What Qt's own MDI area paints its background with: the desktop theme's
// shade darker than its windows (Qt's GTK theme takes it from GTK's).
QColor WorkspaceColour(const QPalette &palette)
{
    return palette.color(QPalette::Dark);
}
