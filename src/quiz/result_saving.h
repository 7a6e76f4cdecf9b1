// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "results_folder.h"

#include <QObject>

#include <chrono>
#include <functional>

class QThread;

// Saves a result away from the window's thread, so that a slow or silent
// share never freezes the window, and tries again for a few seconds where
// the folder refuses it (a share that is back after a moment).
class ResultSaving : public QObject
{
    Q_OBJECT

public:
    using Attempt = std::function<SavedResult()>;
    struct Patience
    {
        int attempts = 6;
        std::chrono::milliseconds pause{1000};
    };

    explicit ResultSaving(QObject *parent = nullptr);
    // Waits for an attempt under way: a result being written is written out.
    ~ResultSaving() override;

    // Runs `attempt` on a thread of its own until it saves, or `patience`
    // is at an end; once only.
    void Start(Attempt attempt, Patience patience);
    void Start(Attempt attempt) { Start(std::move(attempt), Patience{}); }

signals:
    // The result saved, or the last attempt's failure.
    void Finished(const SavedResult &result);

private:
    void RunAttempt();
    void AttemptDone();

    Attempt attempt_;
    Patience patience_;
    int attemptsMade_ = 0;
    QThread *thread_ = nullptr;
    SavedResult outcome_;   // written by the thread, read once it has finished
};
