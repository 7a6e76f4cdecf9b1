// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "findings.h"
#include "question_table.h"
#include "reading_facts.h"

#include <QList>
#include <QString>

// The checker's words, all of them Russian, made from plain findings and
// facts only here.

// The report on a file that was read: what the file is, what needs
// attention question by question, and a last line that says whether it is ready.
QString ReportText(const QString &fileName, const QuestionTable &Questions,
                   const ReadingFacts &facts, const QList<Finding> &findings);

// The 25 questions as the window shows them, each answer with what its
// marker means: the author's answer key.
QString AnswerKeyText(const QuestionTable &Questions);

QString HelpText();
QString UnknownOptionText(const QString &option);
QString ExtraArgumentText(const QString &argument);
QString MissingValueText(const QString &option);
QString ResultsWithFileText();
QString CsvWithoutResultsText();
QString CannotOpenText(const QString &fileName, const QString &reason);
QString PressEnterText();

// The report's last line.
QString VerdictText(const QList<Finding> &findings);
