// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Where the window's controls lie, in pixels at 96 ppi (Qt's own high-DPI
// scaling takes care of other screens). The one record of them: the window,
// its tests and the desktop tests (through tests/desktop/design_values.cpp,
// which hands them on as compiled).
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

inline constexpr QSize kClientSize{920, 457};

// A hair wider than the window: Label1 lies under all other controls.
inline constexpr QRect kLabel1Geometry{0, 0, 921, 457};

// The hints size themselves to their text; under the pointer they grow, and
// move left to keep their text roughly where it was.
inline constexpr QPoint kLabel2Place{264, 40};
inline constexpr QPoint kLabel3Place{272, 82};
inline constexpr int kLabel2EnlargedLeft = 208;
inline constexpr int kLabel3EnlargedLeft = 232;

inline constexpr QRect kRadioButton1Geometry{112, 152, 793, 17};
inline constexpr QRect kRadioButton2Geometry{112, 184, 801, 17};
inline constexpr QRect kRadioButton3Geometry{112, 216, 801, 17};
inline constexpr QRect kRadioButton4Geometry{112, 248, 801, 17};

inline constexpr QRect kButton1Geometry{248, 400, 177, 25};
inline constexpr QRect kButton2Geometry{480, 400, 177, 25};

// Where an option's text may begin, from the option's left edge: past the
// round mark and the gap after it, in every style the program meets (Qt's
// own on Linux, Windows' own).
inline constexpr int kOptionTextIndent = 24;

// Where results are kept, the start screen asks the student's name and
// class in the open part of the window, between the hints and the buttons,
// lined up with the buttons; under them, and under the result at the end,
// what is to be said of saving the results.
inline constexpr QRect kNameLabelGeometry{248, 140, 409, 22};
inline constexpr QRect kNameEditGeometry{248, 164, 409, 28};
inline constexpr QRect kClassLabelGeometry{248, 204, 409, 22};
inline constexpr QRect kClassEditGeometry{248, 228, 120, 28};
inline constexpr QRect kResultsNoteGeometry{112, 296, 696, 96};
