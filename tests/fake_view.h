// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "quiz_view.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Stands in for the window: keeps what the test flow shows, and lets a test
// pick an option the way a user would (picking one unpicks the others).
class FakeView : public QuizView
{
public:
    struct Option
    {
        QString caption;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
    };

    QString button1Caption;
    bool button1Enabled = true;
    QString label1Caption;
    std::optional<ResultColour> label1Colour;   // unset: the design colour
    std::optional<int> label1PointSize;          // unset: the design size
    std::array<Option, 4> options;
    QStringList unusableFileReports;
    QString readErrorFile;
    QString readErrorReason;
    int calls = 0;

    Option &option(int k) { return options.at(k - 1); }

    void Pick(int k)
    {
        for (Option &o : options)
            o.checked = false;
        option(k).checked = true;
    }

    void SetButton1Caption(const QString &caption) override { ++calls; button1Caption = caption; }
    void SetButton1Enabled(bool enabled) override { ++calls; button1Enabled = enabled; }
    void SetLabel1Caption(const QString &caption) override { ++calls; label1Caption = caption; }
    void SetLabel1Colour(ResultColour colour) override { ++calls; label1Colour = colour; }
    void SetLabel1PointSize(int points) override { ++calls; label1PointSize = points; }
    void SetOptionCaption(int k, const QString &caption) override { ++calls; option(k).caption = caption; }
    void SetOptionVisible(int k, bool visible) override { ++calls; option(k).visible = visible; }
    void SetOptionEnabled(int k, bool enabled) override { ++calls; option(k).enabled = enabled; }
    bool IsOptionChecked(int k) const override { return options.at(k - 1).checked; }
    void UncheckOption(int k) override { ++calls; option(k).checked = false; }
    void ReportUnusableQuestionFile(const QString &message) override
    {
        ++calls;
        unusableFileReports << message;
    }
    void ReportReadError(const QString &fileName, const QString &reason) override
    {
        ++calls;
        readErrorFile = fileName;
        readErrorReason = reason;
    }
};
