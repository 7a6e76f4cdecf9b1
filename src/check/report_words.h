// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QList>
#include <QString>

// The small pieces the checker's Russian sentences are built of: a file's
// text as it may go to a terminal, a count with its noun, and the places of
// lines and questions. A wrong one reads as a wrong word in many sentences.

// Enough of a line to know it by; a line of megabytes is not printed whole.
inline constexpr qsizetype kShownLength = 200;
// Lists of line numbers stop after this many.
inline constexpr qsizetype kListedLines = 12;

// Text as it may safely go to a terminal: control characters (a stray
// escape sequence could change the terminal itself) are shown by their
// pictures, and a long line is cut, with its length.
QString Printable(const QString &text);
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
