// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QFont>

class QWidget;

// The window's fonts, with what this system has in place of the designed
// faces where they are not installed.
QFont SansSerifFont(int pixelHeight);      // "MS Sans Serif"
QFont CalligraphicFont(int pixelHeight);   // "Monotype Corsiva"

// Sets a widget's font to a size in points. The size becomes a whole number
// of pixels at the screen's logical resolution, rounded to nearest, so that 20
// points on a 96 ppi screen give back exactly the 27 pixels of the design.
void SetPointSize(QWidget &widget, int points);
int PointsToPixels(int points, int dotsPerInch);
