// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QtGlobal>

class QWidget;

// Where a top-level window, framed, would not fit its screen's available
// area (the screen less its panels) at the desktop's scale, the windows on
// that screen take the largest scale at which it fits. Qt's scaling goes
// down to one device pixel to each of the window's, no further (its painter
// paints no smaller): what is left to shrink the window by is returned, for
// the window to lay itself out smaller; 1 where nothing is. To be called
// when the window is about to be shown for the first time: its native
// window exists, and is not on the screen yet.
qreal FitToScreen(QWidget &window);

// Places a top-level window so that the window as the user sees it, frame
// included, sits in the middle of its screen's available area. To be called
// when the window is about to be shown for the first time, as above.
void CentreOnDesktop(QWidget &window);
