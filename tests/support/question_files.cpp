// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_files.h"

#include <QtGlobal>

// Builds question files in memory, first as a table of lines, then as text or UTF-8 bytes.
// SameQuestions makes one record and RepeatedRecord copies it through the table, while
// NumberedQuestions makes every line different. Markers or a record of the wrong length end the
// run through qFatal before any line is filled.
QuestionLineTexts NumberedQuestions(QStringView markers)
{
    if (markers.size() != kAnswerCount)
        qFatal("%d markers for %d answers", int(markers.size()), kAnswerCount);
    QuestionLineTexts lines;
    for (int q = 1; q <= kQuestionCount; ++q) {
        const int first = FirstLineOf(q) - 1;
        lines[first] = QStringLiteral("Q%1").arg(q);
        // With the default markers, question 2 gets "+A2", "-B2", "-C2" and "-D2".
        for (int a = 0; a < kAnswerCount; ++a)
            lines[first + 1 + a] = QString(markers.at(a)) + QChar(u'A' + a) + QString::number(q);
    }
    return lines;
}

QuestionLineTexts RepeatedRecord(const QStringList &record)
{
    if (record.size() != kLinesPerQuestion)
        qFatal("a record of %d lines for questions of %d", int(record.size()), kLinesPerQuestion);
    QuestionLineTexts lines;
    for (int i = 0; i < kQuestionLineCount; ++i)
        lines[i] = record.at(i % kLinesPerQuestion);
    return lines;
}

QuestionLineTexts SameQuestions(const QString &question, const QString &answer)
{
    QStringList record{question, QStringLiteral("+") + answer};
    // Padding up to kLinesPerQuestion meets the size check in RepeatedRecord.
    while (record.size() < kLinesPerQuestion)
        record << QStringLiteral("-") + answer;
    return RepeatedRecord(record);
}

QString QuestionFileText(const QuestionLineTexts &lines, QStringView lineEnd)
{
    QString text;
    for (const QString &line : lines)
        text.append(line).append(lineEnd);
    return text;
}

QByteArray QuestionFile(const QuestionLineTexts &lines, QStringView lineEnd)
{
    return QuestionFileText(lines, lineEnd).toUtf8();
}
