// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "result_record.h"
#include "results_folder.h"

#include <QDateTime>
#include <QString>

#include <optional>

class TestFlow;

// What keeping a class's results needs to know from the start: where they
// go, and which question file the test is taken from.
struct ResultKeeping
{
    QString folder;
    QString questionFileName;       // without its folder
    QString questionFileChecksum;
};

// When the teacher has asked for results beside `questionFile` (kResultsFolderName).
std::optional<ResultKeeping> ResultKeepingFor(const QString &questionFile);

// A student gives a name of at least two letters before the test starts.
bool IsStudentNameGiven(const QString &name);

// The finished test as the teacher keeps it.
ResultRecord RecordOf(const TestFlow &flow, const QString &name, const QString &schoolClass,
                      const ResultKeeping &keeping, const QDateTime &finished);

// One attempt to save it, as a new file named for the teacher's list.
SavedResult SaveResult(const ResultKeeping &keeping, const ResultRecord &record);
