// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "form11_design.h"
#include "result_keeping.h"
#include "result_saving.h"

#include <QObject>

class TestFlow;

// The window's part in keeping results, where the teacher asked for them:
// the student's name and class on the start screen, and what is said of
// saving, before the test and under the result.
class ResultsPanel : public QObject
{
    Q_OBJECT

public:
    ResultsPanel(QWidget &window, const Form11Controls &controls, ResultKeeping keeping,
                 ResultSaving::Patience patience);

    const ResultFields &Fields() const { return fields_; }

    // The start screen: the fields shown, the focus in the name, and the
    // folder tried, so that a folder that will not take results is said
    // before the test begins.
    void ShowStart();
    // Whether the test may start: a name of two letters or more is given.
    // If not, says so and puts the focus in the name.
    bool ReadyToStart();
    // The test begins: the fields go; the name and class are kept.
    void Begin();
    // The result is on the screen: it is saved, and how that went is said;
    // once.
    void Keep(const TestFlow &flow);

signals:
    // The result is saved or given up (for those who wait on it).
    void Settled();

private:
    void ShowFields(bool shown);
    void Say(const QStringList &lines);
    void Saved(const SavedResult &result);

    ResultFields fields_;
    ResultKeeping keeping_;
    ResultSaving saving_;
    ResultSaving::Patience patience_;
    QString folderProblem_;   // said on the start screen, when the folder refuses
    QString name_;
    QString schoolClass_;
    bool kept_ = false;
};
