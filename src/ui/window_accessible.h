// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Makes screen readers see the program's window as it is: a dialog, and on
// the screen only once its window is. Left alone, Qt reports a top-level
// QWidget as a mere filler, and as showing from the moment it starts to be
// shown, even while the missing-file message keeps it off the screen.
void PublishWindowAsDialog();
