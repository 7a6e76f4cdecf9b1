// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

#include <array>
#include <utility>

inline constexpr int kQuestionCount = 25;
inline constexpr int kLinesPerQuestion = 5;   // the question, then four answers
inline constexpr int kAnswerCount = kLinesPerQuestion - 1;
inline constexpr int kQuestionLineCount = kQuestionCount * kLinesPerQuestion;

// The question that a line of the file (from 1) belongs to, its place in it
// (1 the question, 2 to 5 the answers), and a question's first line.
constexpr int QuestionOfLine(int line) { return (line - 1) / kLinesPerQuestion + 1; }
constexpr int PlaceOfLine(int line) { return (line - 1) % kLinesPerQuestion + 1; }
constexpr int FirstLineOf(int question) { return (question - 1) * kLinesPerQuestion + 1; }

// The 125 lines of one test as text, in file order (question_lines.h has
// them as the file stores them).
using QuestionLineTexts = std::array<QString, kQuestionLineCount>;

// The question table: 25 rows of 5 stored lines, both counted from 1, as the
// question file numbers them. Line 1 of a row is the question, lines 2 to 5
// its answers with their one-character markers still attached.
class QuestionTable
{
public:
    QuestionTable() = default;
    explicit QuestionTable(QuestionLineTexts cells) : cells_(std::move(cells)) {}

    QString &operator()(int question, int line);
    const QString &operator()(int question, int line) const;

private:
    static std::size_t IndexOf(int question, int line);

    QuestionLineTexts cells_;
};

// Exchanges two cells of the table: the shuffle's single step, which it
// repeats a drawn number of times.
void SwapLines(QString &a, QString &b);
