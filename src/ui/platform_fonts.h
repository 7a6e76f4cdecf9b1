// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QStringList>

// Makes the fonts that the program carries inside itself known to Qt, on
// systems where they cannot be counted on. Safe to call more than once.
void AddCarriedFonts();

// The faces for the window's sans serif texts, best first: the designed
// "MS Sans Serif" where this system draws it well, then sans serif faces
// with Cyrillic that scale to any height.
QStringList SansSerifFaces();

// A sans serif face with Cyrillic and Latin letters and the combining
// accents, placed over them, for a text whose accents the first of
// SansSerifFaces() lacks.
QString AccentFace();
