// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QColor>
#include <QPalette>

// The system's application-workspace colour, the window's background, with
// `palette` the application's palette.
QColor WorkspaceColour(const QPalette &palette);
