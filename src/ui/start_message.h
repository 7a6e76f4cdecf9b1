// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QMessageBox>
#include <QString>

// The box for what the program says before its window shows: titled with
// the application's title, one OK button, in the middle of the screen. What
// ends the program has no icon; a read error that the test goes on after
// is an error's. Returns once the user has dismissed it.
void ShowStartMessage(const QString &text, QMessageBox::Icon icon = QMessageBox::NoIcon);
