// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "printable_text.h"

#include <QList>
#include <QString>

// The small pieces the checker's Russian sentences are built of: a file's
// text as it may go to a terminal, a count with its noun, and the places of
// lines and questions. A wrong one reads as a wrong word in many sentences.

// Lists of line numbers stop after this many.
inline constexpr qsizetype kListedLines = 12;

// «text», or (пусто).
QString Quoted(const QString &text);
// An answer line's marker as a person can see it, even a blank or an
// invisible one.
QString MarkerName(const QString &answerLine);
// A number and its noun in the form Russian takes after it: one, few, many
// as in «1 строка», «3 строки», «5 строк».
QString Counted(qint64 n, const char16_t *one, const char16_t *few, const char16_t *many);
// «в строке 3» or «в строках 3, 8».
QString InLines(const QList<int> &lines);
// «строка 7» or «строки 6–10».
QString LineRange(int first, int last);
// «Вопрос 4 (строки 16–20)».
QString QuestionPlace(int question);
