// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_lines.h"
#include "question_table.h"

#include <QString>

// Turns a file's stored lines into text, deciding once for the whole file:
// UTF-8 when every line is valid UTF-8, Windows-1251 otherwise. Every byte is
// kept, a byte-order mark included (it shows as nothing). `firstLineNotUtf8`,
// when given, gets the first line (from 1) that is not UTF-8, or 0.
QuestionLineTexts DecodeQuestionLines(const QuestionLineBytes &lines, int *firstLineNotUtf8 = nullptr);

// The same for a split file: lines cut as UTF-16 are already text.
QuestionLineTexts DecodeQuestionLines(const SplitLines &split, int *firstLineNotUtf8 = nullptr);

// A question file's bytes, cut into lines and decoded.
QuestionLineTexts ParseQuestionFile(QByteArrayView fileBytes);
