// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// The checker's output, written so that the Cyrillic comes out right where
// it goes: a terminal, a console window, a file or a pipe.
enum class OutputStream { Out, Err };
void WriteText(OutputStream stream, const QString &text);

// A checker started from the file manager has a console window of its own,
// which would close with it before the report can be read: there it shows
// `prompt` and waits for Enter. Started from a terminal it returns at once.
void HoldOwnConsoleWindow(const QString &prompt);
