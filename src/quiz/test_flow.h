// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"

#include <array>

class QuizView;
class RandomSource;

// Button1's caption from the test start to the first press.
inline constexpr char16_t kStartCaption[] = u"Начать тест!";
// Button1's caption from the first press on; the design gives it too.
inline constexpr char16_t kNextCaption[] = u"Следующий вопрос";

// Which of a question's answers each option shows, as the file numbers
// them (1 to 4): the first entry is the answer in option 1.
using AnswerOrder = std::array<int, kAnswerCount>;

// Puts a row's four answers into one of the 16 orders that four fixed
// pairwise exchanges can give, each of them equally likely; says which
// order, counting from the order the row had.
AnswerOrder ShuffleAnswers(QuestionTable &Questions, int row, RandomSource &random);

// What the student did with one question.
struct GivenAnswer
{
    int answer = 0;   // the answer picked, as the file numbers them (1 to 4); 0: none
    QString text;     // its text, without the marker
    bool right = false;

    friend bool operator==(const GivenAnswer &, const GivenAnswer &) = default;
};
using GivenAnswers = std::array<GivenAnswer, kQuestionCount>;

// One test of 25 questions, from the window's first showing to its result,
// on the questions read before the window was built.
class TestFlow
{
public:
    TestFlow(QuizView &view, RandomSource &random, QuestionTable questions);

    // The test start, run once when the window is first shown.
    void Start();

    // One press of the action button: scores the question on screen, then
    // shows the next one or, after the 25th, the result.
    void NextQuestion();

    static constexpr int kResultStep = kQuestionCount + 1;
    static constexpr int kGradeDivisor = 3;

    const QuestionTable &Questions() const { return questions_; }
    bool Asked(int question) const { return asked_.at(question - 1); }
    int Current() const { return current_; }
    int StepCount() const { return stepCount_; }
    int CorrectCount() const { return correctCount_; }
    int Grade() const { return correctCount_ / kGradeDivisor; }
    bool Finished() const { return stepCount_ == kResultStep; }
    // Each question's answer so far, in the file's order of the questions.
    const GivenAnswers &Answers() const { return answers_; }

private:
    void CheckAnswer();
    void ShowNextQuestion();
    void ShowResult();

    QuizView &view_;
    RandomSource &random_;

    QuestionTable questions_;
    std::array<bool, kQuestionCount> asked_{};
    int current_ = 0;
    int stepCount_ = 0;
    int correctCount_ = 0;
    AnswerOrder shownOrder_{};   // of the question on screen
    GivenAnswers answers_{};
};
