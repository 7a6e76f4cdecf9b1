// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Makes screen readers see the program's window as it is: a dialog. Left
// alone, Qt reports a top-level QWidget as a mere filler.
void PublishWindowAsDialog();
