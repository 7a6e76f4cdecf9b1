// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// From now on, writes each window's title as its WM_NAME too, in UTF-8,
// whenever the title is set. Needs the application object, on X.
void WriteTitlesAsWmName();
