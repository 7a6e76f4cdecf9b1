// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_table.h"

#include <stdexcept>
#include <utility>

std::size_t QuestionTable::IndexOf(int question, int line)
{
    if (question < 1 || question > kQuestionCount || line < 1 || line > kLinesPerQuestion)
        throw std::out_of_range("no such cell in the question table");
    return std::size_t(FirstLineOf(question) + line - 2);
}

QString &QuestionTable::operator()(int question, int line)
{
    return cells_[IndexOf(question, line)];
}

const QString &QuestionTable::operator()(int question, int line) const
{
    return cells_[IndexOf(question, line)];
}

void SwapLines(QString &a, QString &b)
{
    std::swap(a, b);
}
