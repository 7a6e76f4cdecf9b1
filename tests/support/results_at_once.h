// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "result_records.h"

// The result of computer `number` of a class whose students all finish in
// the same minute under the same name, so that thirty results want one
// file name: each tells its computer by its name and its answers' texts.
inline ResultRecord ComputerRecord(int number)
{
    ResultRecord record = StudentRecord(QStringLiteral("Иванов Иван"), QStringLiteral("8А"), {2, 7}, {5});
    record.computerName = QStringLiteral("KAB12-PC%1").arg(number, 2, 10, QChar(u'0'));
    for (ResultAnswer &answer : record.answers)
        if (answer.picked != 0)
            answer.pickedText = QStringLiteral("Компьютер %1, ответ на вопрос %2 ").arg(number).arg(answer.question)
                                + QString(200, QChar(u'ж'));
    return record;
}
