// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "form11_design.h"
#include "quiz_view.h"
#include "random_source.h"
#include "result_saving.h"
#include "test_flow.h"

#include <QWidget>

#include <chrono>
#include <memory>

class ResultsPanel;
struct ResultKeeping;

// The program's one window: the question (and at the end the result) in
// Label1, two hint labels, four answer options and two buttons.
class TForm11 : public QWidget, public Form11Controls, private QuizView
{
    Q_OBJECT

public:
    // `questions`: the question file as read, before the window was built.
    explicit TForm11(QuestionTable questions, RandomSource random = RandomSource(),
                     QWidget *parent = nullptr);

    // How long «Выход» takes to fade the window out.
    static constexpr std::chrono::milliseconds kExitFade{500};

    // Where the teacher asked for results: the start screen asks the
    // student's name and class, and the result is saved. Before the window
    // is first shown. `patience`: how long a refused result is tried again.
    void KeepResults(const ResultKeeping &keeping, ResultSaving::Patience patience = {});
    ~TForm11() override;

    const TestFlow &Flow() const { return flow_; }
    // Null unless results are kept.
    const ResultsPanel *Results() const { return results_.get(); }

    void Button2Click();
    void FormShow();
    void Button1Click();
    void Button1MouseMove();
    void Label1MouseMove();
    void Button2MouseMove();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRadioButton *Option(int option) const;
    void SetHint(QLabel &hint, int points, int left);
    void ShowOptionsUnchecked();

    void ShowStart(const StartScreen &screen) override;
    void ShowQuestion(const QuestionScreen &screen) override;
    void ShowResult(const ResultScreen &screen) override;
    int CheckedOption() const override;

    RandomSource random_;
    TestFlow flow_;
    bool shownBefore_ = false;
    // How much smaller than designed the window is laid out (design_scale.h).
    qreal shrink_ = 1;
    std::unique_ptr<ResultsPanel> results_;
};
