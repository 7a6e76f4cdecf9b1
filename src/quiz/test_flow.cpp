// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "test_flow.h"

#include "question_text.h"
#include "quiz_view.h"
#include "random_source.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int kResultPointSize = 26;

// Each pass exchanges one pair of answer lines (lines 2 to 5 of a row) an
// even or odd number of times, so it ends exchanged with probability 1/2.
constexpr std::array<std::pair<int, int>, 4> kShufflePasses{{{2, 3}, {4, 5}, {2, 5}, {3, 4}}};
constexpr int kSwapDrawLimit = 10;

// Grades 6 to 8 have no colour of their own: the label keeps its design colour.
std::optional<ResultColour> ColourOfGrade(int grade)
{
    switch (grade) {
    case 0:
    case 1:
    case 2: return ResultColour::WindowText;
    case 3: return ResultColour::Lime;
    case 4: return ResultColour::Navy;
    case 5: return ResultColour::Red;
    default: return std::nullopt;
    }
}

QString ResultCaption(int correctCount, int grade)
{
    // LF then CR: the window shows each pair as one line break.
    const QString lineBreak = QStringLiteral("\n\r");
    return QStringLiteral("Тест завершен!") + lineBreak
           + QStringLiteral("Правильных ответов - ") + QString::number(correctCount) + lineBreak
           + QStringLiteral("Ваша Оценка - ") + QString::number(grade);
}

} // namespace

AnswerOrder ShuffleAnswers(QuestionTable &Questions, int row, RandomSource &random)
{
    AnswerOrder order{1, 2, 3, 4};
    for (const auto &[a, b] : kShufflePasses) {
        const int swaps = random.Below(kSwapDrawLimit);
        for (int i = 0; i < swaps; ++i) {
            SwapLines(Questions(row, a), Questions(row, b));
            std::swap(order.at(a - 2), order.at(b - 2));
        }
    }
    return order;
}

TestFlow::TestFlow(QuizView &view, RandomSource &random, QuestionTable questions)
    : view_(view), random_(random), questions_(std::move(questions))
{
}

void TestFlow::Start()
{
    view_.ShowStart({QString::fromUtf16(kStartCaption)});
    random_.Reseed();
    stepCount_ = 0;
    correctCount_ = 0;
}

void TestFlow::NextQuestion()
{
    // The result locks the test; a further press must not go looking for a
    // 26th unasked question, which does not exist.
    if (Finished())
        return;

    CheckAnswer();
    ++stepCount_;
    if (Finished())
        ShowResult();
    else
        ShowNextQuestion();
}

void TestFlow::CheckAnswer()
{
    if (stepCount_ == 0)
        return;
    // The options are one group: at most one is checked.
    const int option = view_.CheckedOption();
    if (option == 0)
        return;
    const QString &line = questions_(current_, option + 1);
    const bool right = IsMarkedCorrect(line);
    if (right)
        ++correctCount_;
    answers_.at(current_ - 1) = {shownOrder_.at(option - 1), AnswerText(line), right};
}

void TestFlow::ShowNextQuestion()
{
    // Plain rejection: the last question is found by redrawing until the one
    // unasked number comes up.
    do {
        current_ = random_.Below(kQuestionCount) + 1;
    } while (asked_[current_ - 1]);
    asked_[current_ - 1] = true;

    shownOrder_ = ShuffleAnswers(questions_, current_, random_);

    QuestionScreen screen;
    screen.question = questions_(current_, 1);
    for (int option = 1; option <= kAnswerCount; ++option)
        screen.answers.at(option - 1) = AnswerText(questions_(current_, option + 1));
    screen.button1Caption = QString::fromUtf16(kNextCaption);
    view_.ShowQuestion(screen);
}

void TestFlow::ShowResult()
{
    const int grade = Grade();
    view_.ShowResult({ResultCaption(correctCount_, grade), ColourOfGrade(grade), kResultPointSize});
}
