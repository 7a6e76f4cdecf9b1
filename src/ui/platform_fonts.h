// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QStringList>

// Makes the fonts that the program carries inside itself known to Qt, on
// systems where they cannot be counted on. Safe to call more than once.
void AddCarriedFonts();

// Faces in place of "MS Sans Serif" where it is missing or has no Cyrillic
// letters, best first: sans serif faces with Cyrillic that scale to any
// height.
QStringList SansSerifStandIns();
