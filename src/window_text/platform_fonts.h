// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QStringList>

// The fonts as this system needs them set up, before the application object
// is made (as Qt takes the font configuration at its first font): the
// configuration that a system without one lacks, and the faces that the
// program carries inside itself where they cannot be counted on, which Qt
// is given as it makes the application object. Part of each program's
// platform set-up, and called by the suites that draw or measure as the
// programs do.
void SetUpFonts();

// The faces for the window's sans serif texts, best first: the designed
// "MS Sans Serif" where this system draws it well, then sans serif faces
// with Cyrillic that scale to any height.
QStringList SansSerifFaces();

// A sans serif face with Cyrillic and Latin letters and the combining
// accents, placed over them, for a text whose accents the first of
// SansSerifFaces() lacks.
QString AccentFace();
