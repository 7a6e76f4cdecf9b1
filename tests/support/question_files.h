// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Question files as the suites write them, made to the question table's own
// sizes (kQuestionCount questions of kLinesPerQuestion lines), so that no
// suite counts a test out for itself.

#include "question_table.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Question q reads "Q<q>", its answers "A<q>", "B<q>" ... behind the
// markers given, one an answer in their order ("+" marks a correct one).
QuestionLineTexts NumberedQuestions(QStringView markers = u"+---");

// Every question the same: `record` is its question line, then its answer
// lines with their markers.
QuestionLineTexts RepeatedRecord(const QStringList &record);

// Every question reads `question`, every answer `answer`; the first answer
// is the correct one, so a press shows the same whichever question comes.
QuestionLineTexts SameQuestions(const QString &question, const QString &answer);

// The lines as a file's text, each ended with `lineEnd` (as Notepad saves,
// unless told otherwise), for a suite to encode as it needs.
QString QuestionFileText(const QuestionLineTexts &lines, QStringView lineEnd = u"\r\n");

// The same in UTF-8: what a suite writes as Query.txt.
QByteArray QuestionFile(const QuestionLineTexts &lines, QStringView lineEnd = u"\r\n");
