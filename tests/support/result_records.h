// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "result_record.h"
#include "test_flow.h"

#include <QList>
#include <QTimeZone>

// A question file's checksum for records that need one: the checksum of the
// text given, so that two texts give two versions of the file.
inline QString ChecksumOf(const char *questionFileText)
{
    return QuestionFileChecksum(QByteArray(questionFileText));
}

// A finished test as a student's computer would record it: the questions
// in `wrong` answered with a wrong answer, those in `unanswered` left
// without one, every other one right; the count and grade follow from them.
inline ResultRecord StudentRecord(const QString &name, const QString &schoolClass,
                                  const QList<int> &wrong = {}, const QList<int> &unanswered = {},
                                  const QString &checksum = ChecksumOf("версия 1"))
{
    ResultRecord record;
    record.studentName = name;
    record.schoolClass = schoolClass;
    record.finishedAt = QDateTime(QDate(2026, 12, 19), QTime(10, 45, 7), QTimeZone(3 * 3600));
    record.computerName = QStringLiteral("KAB12-PC07");
    record.loginName = QStringLiteral("uchenik");
    record.questionFileName = QStringLiteral("Query.txt");
    record.questionFileChecksum = checksum;
    for (int question = 1; question <= kQuestionCount; ++question) {
        ResultAnswer &answer = record.answers.at(question - 1);
        answer.question = question;
        if (unanswered.contains(question))
            continue;
        answer.right = !wrong.contains(question);
        answer.picked = answer.right ? 1 : 3;
        answer.pickedText = QStringLiteral("Ответ %1 на вопрос %2").arg(answer.picked).arg(question);
        record.correctCount += answer.right ? 1 : 0;
    }
    record.grade = record.correctCount / TestFlow::kGradeDivisor;
    return record;
}
