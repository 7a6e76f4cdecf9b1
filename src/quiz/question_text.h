// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

// Whether an answer line carries the "+" marker of a correct answer.
bool IsMarkedCorrect(const QString &answerLine);

// What the user sees of an answer line: everything after its marker, which is
// one whole character however many UTF-16 units it takes.
QString AnswerText(const QString &answerLine);
