// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// The box for what ends the program before its window shows: titled with
// the application's title, no icon, one OK button, in the middle of the
// screen. Returns once the user has dismissed it.
void ShowStartMessage(const QString &text);
