// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

class QWidget;

// Has a screen reader present the control that has the keyboard focus
// afresh, as if the focus had just come to it, with its name and
// description as they are now. For a control that has not the focus
// (or a window that is not active), nothing: the focus is not told to be
// where it is not.
//
// The focus itself does not move: keys and the pointer do what they did.
// (Qt 6.4: a way round its screen-reader bridge, see present_focus.cpp.)
void PresentFocusAfresh(QWidget &control);
