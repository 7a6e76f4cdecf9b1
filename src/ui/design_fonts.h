// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QFont>

// The window's fonts, with what this system has in place of the designed
// faces where they are not installed.
QFont SansSerifFont(int pixelHeight);      // "MS Sans Serif"
QFont CalligraphicFont(int pixelHeight);   // "Monotype Corsiva"

// A size in points as a whole number of pixels at a logical resolution,
// rounded to nearest, so that 20 points on a 96 ppi screen give back exactly
// the 27 pixels of the design.
int PointsToPixels(int points, int dotsPerInch);
