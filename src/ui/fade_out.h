// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <chrono>

class QWidget;

// Fades a window from opaque to invisible over the given time, then hides
// it; where the platform cannot make a window transparent (Wayland), the
// window's contents fade into its background colour instead. Returns when
// the fade is over; events wait until then.
void FadeOutAndHide(QWidget &window, std::chrono::milliseconds duration);
