// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <chrono>

class QWidget;

// Fades a window from opaque to invisible over the given time, then hides
// it. Returns when the fade is over; events wait until then.
void FadeOutAndHide(QWidget &window, std::chrono::milliseconds duration);
