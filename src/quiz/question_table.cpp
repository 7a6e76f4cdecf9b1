#include "question_table.h"

#include <utility>

int QuestionTable::IndexOf(int question, int line)
{
    Q_ASSERT(question >= 1 && question <= kQuestionCount);
    Q_ASSERT(line >= 1 && line <= kLinesPerQuestion);
    return (question - 1) * kLinesPerQuestion + (line - 1);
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
