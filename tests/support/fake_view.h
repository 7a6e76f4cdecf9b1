// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "quiz_view.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <stdexcept>
#include <variant>
#include <vector>

// The screens as a failing comparison prints them, line breaks shown as
// such, whole and readable.
inline char *Printed(QString text)
{
    text.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"));
    return qstrdup(text.toUtf8().constData());
}

inline char *toString(const StartScreen &screen)
{
    return Printed(QStringLiteral("start: Button1 «%1»").arg(screen.button1Caption));
}

inline char *toString(const QuestionScreen &screen)
{
    const QStringList answers(screen.answers.begin(), screen.answers.end());
    return Printed(QStringLiteral("question «%1», answers «%2», Button1 «%3»")
                       .arg(screen.question, answers.join(QStringLiteral("», «")), screen.button1Caption));
}

inline char *toString(const ResultScreen &screen)
{
    static constexpr const char *kColours[] = {"window text", "lime", "navy", "red"};
    const QString colour = screen.colour ? QString::fromLatin1(kColours[int(*screen.colour)])
                                         : QStringLiteral("the design colour");
    return Printed(QStringLiteral("result in %1 at %2 points: «%3»")
                       .arg(colour, QString::number(screen.pointSize), screen.caption));
}

// Stands in for the window: keeps every screen the test flow shows, in
// order, and lets a test pick an option the way a user would.
class FakeView : public QuizView
{
public:
    using Screen = std::variant<StartScreen, QuestionScreen, ResultScreen>;

    std::vector<Screen> screens;

    // What is on screen now; a test that expects another kind fails.
    template <typename Kind>
    const Kind &Now() const
    {
        if (screens.empty() || !std::holds_alternative<Kind>(screens.back()))
            throw std::logic_error("another screen is shown");
        return std::get<Kind>(screens.back());
    }
    const QuestionScreen &Question() const { return Now<QuestionScreen>(); }
    const ResultScreen &Result() const { return Now<ResultScreen>(); }

    // Picking one option unpicks the others; 0 picks none.
    void Pick(int option) { checked_ = option; }

    void ShowStart(const StartScreen &screen) override { Show(screen); }
    void ShowQuestion(const QuestionScreen &screen) override { Show(screen); }
    void ShowResult(const ResultScreen &screen) override { Show(screen); }
    int CheckedOption() const override { return checked_; }

private:
    // Every screen shows the options unchecked.
    void Show(Screen screen)
    {
        screens.push_back(std::move(screen));
        checked_ = 0;
    }

    int checked_ = 0;
};
