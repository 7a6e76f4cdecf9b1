// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

struct Rgb
{
    std::uint8_t red, green, blue;
    friend bool operator==(const Rgb &, const Rgb &) = default;
};

inline constexpr Rgb clLime{0, 255, 0};
inline constexpr Rgb clNavy{0, 0, 128};
inline constexpr Rgb clRed{255, 0, 0};

// Colours the result can be shown in. Window text is whatever the system's
// palette says; the others are fixed.
enum class ResultColour { WindowText, Lime, Navy, Red };

// The screens the test shows, each whole: what the user sees at one step.

// Before the first press: Button1 with its caption, the options hidden,
// Label1 empty and the hints as designed.
struct StartScreen
{
    QString button1Caption;

    friend bool operator==(const StartScreen &, const StartScreen &) = default;
};

// A question: its text in Label1, its four answers in RadioButton1 to
// RadioButton4, all visible and none checked, and Button1's caption.
struct QuestionScreen
{
    QString question;                          // the stored line, whole
    std::array<QString, kAnswerCount> answers; // the answers' texts, markers gone
    QString button1Caption;

    friend bool operator==(const QuestionScreen &, const QuestionScreen &) = default;
};

// The result in Label1, at its own size and colour. The options keep the
// last question's answers, unchecked; they and Button1 no longer answer.
struct ResultScreen
{
    QString caption;                     // its lines joined by LF CR
    std::optional<ResultColour> colour;  // unset: Label1 keeps its design colour
    int pointSize = 0;

    friend bool operator==(const ResultScreen &, const ResultScreen &) = default;
};

// What the test flow needs of the window: the screens above, and the
// user's choice. Options are counted 1 to 4.
class QuizView
{
public:
    virtual ~QuizView() = default;

    virtual void ShowStart(const StartScreen &screen) = 0;
    virtual void ShowQuestion(const QuestionScreen &screen) = 0;
    virtual void ShowResult(const ResultScreen &screen) = 0;

    // The option the user has checked, or 0 when none is.
    virtual int CheckedOption() const = 0;
};
