// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "result_saving.h"

#include <QThread>
#include <QTimer>

// Each attempt runs on a new thread; its end returns to this object's thread, which reports the
// outcome or sets a timer for another.
ResultSaving::ResultSaving(QObject *parent) : QObject(parent) {}

ResultSaving::~ResultSaving()
{
    // The running attempt writes outcome_ through `this`, so the members must outlive it.
    if (thread_) {
        thread_->wait();
        delete thread_;
    }
}

void ResultSaving::Start(Attempt attempt, Patience patience)
{
    if (attempt_)
        return;
    attempt_ = std::move(attempt);
    patience_ = patience;
    RunAttempt();
}

void ResultSaving::RunAttempt()
{
    ++attemptsMade_;
    delete thread_;
    thread_ = QThread::create([this] { outcome_ = attempt_(); });
    connect(thread_, &QThread::finished, this, &ResultSaving::AttemptDone);
    thread_->start();
}

void ResultSaving::AttemptDone()
{
    // With attempts = 6, a sixth failure is reported, after five pauses.
    if (!outcome_.failure || attemptsMade_ >= patience_.attempts) {
        emit Finished(outcome_);
        return;
    }
    QTimer::singleShot(patience_.pause, this, &ResultSaving::RunAttempt);
}
