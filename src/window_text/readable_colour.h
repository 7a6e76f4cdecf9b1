// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QColor>

// The least contrast at which text is read without strain by most readers,
// weak sight included (WCAG 2's level AA for ordinary text).
inline constexpr double kReadableContrast = 4.5;

// The relative luminance of a colour in sRGB, 0 for black to 1 for white,
// and the contrast ratio of two colours, 1 to 21, as WCAG 2 defines them.
double RelativeLuminance(const QColor &colour);
double ContrastRatio(const QColor &a, const QColor &b);

// A text colour of the design as it is to be drawn on `background` in a
// theme whose text is `windowText`. In a light theme (text darker than the
// background) the design's colour as it stands. In a dark one, the same hue
// and saturation at the least lightness, never lower than the design's,
// that reads at kReadableContrast or more: navy, drawn for a light grey
// workspace, vanishes on a dark one.
QColor ReadableOn(const QColor &designed, const QColor &background, const QColor &windowText);
