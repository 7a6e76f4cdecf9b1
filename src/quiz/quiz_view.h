// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QString>

#include <cstdint>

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

// What the test flow needs of the window. Options are counted 1 to 4.
class QuizView
{
public:
    virtual ~QuizView() = default;

    virtual void SetButton1Caption(const QString &caption) = 0;
    virtual void SetButton1Enabled(bool enabled) = 0;

    virtual void SetLabel1Caption(const QString &caption) = 0;
    virtual void SetLabel1Colour(ResultColour colour) = 0;
    virtual void SetLabel1PointSize(int points) = 0;

    virtual void SetOptionCaption(int option, const QString &caption) = 0;
    virtual void SetOptionVisible(int option, bool visible) = 0;
    virtual void SetOptionEnabled(int option, bool enabled) = 0;
    virtual bool IsOptionChecked(int option) const = 0;
    virtual void UncheckOption(int option) = 0;

    // The question file cannot be opened, or is a document or a shortcut
    // and not text: tell the user so, then end the program without ever
    // showing the window.
    virtual void ReportUnusableQuestionFile(const QString &message) = 0;
    // Reading broke off after the file was opened; the test goes on with
    // what was read.
    virtual void ReportReadError(const QString &fileName, const QString &reason) = 0;
};
