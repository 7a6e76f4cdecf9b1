// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QFont>

// The window's fonts, with what this system has in place of the designed
// faces where they are not installed.
QFont SansSerifFont(int pixelHeight);      // "MS Sans Serif"
QFont CalligraphicFont(int pixelHeight);   // "Monotype Corsiva"

// The sans serif font for `text`: SansSerifFont, unless its face lacks an
// accent of the text (U+0301 over a stressed vowel, say); then the whole
// text in a face that has the accents and places them over their letters,
// for an accent from another face would not sit over its letter.
QFont SansSerifFontFor(const QString &text, int pixelHeight);

// A size in points as a whole number of pixels at a logical resolution,
// rounded to nearest, so that 20 points on a 96 ppi screen give back exactly
// the 27 pixels of the design.
int PointsToPixels(int points, int dotsPerInch);
