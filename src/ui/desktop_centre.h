// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

class QWidget;

// Places a top-level window so that the window as the user sees it, frame
// included, sits in the middle of its screen's available area (the screen
// less its panels). Where the framed window would not fit there at the
// desktop's scale, the windows on that screen take the largest scale at
// which it fits. To be called when the window is about to be shown for the
// first time: its native window exists, and is not on the screen yet.
void PlaceOnDesktop(QWidget &window);
