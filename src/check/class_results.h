// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "result_record.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A result file is a few kilobytes; anything much larger is not one, and is
// not read into memory whole.
inline constexpr qint64 kResultFileByteLimit = qint64(4) * 1024 * 1024;
// Result files are the folder's files whose names end so.
inline constexpr char16_t kResultFileSuffix[] = u".txt";

// One file of the results folder as it was read: its record, or why not.
struct ResultFileRead
{
    enum class Failure { None, CannotOpen, CannotRead, TooLarge, NotAResult };

    QString fileName;                 // within the folder
    std::optional<ResultRecord> record;
    Failure failure = Failure::None;
    QString reason;                   // the system's words, for CannotOpen and CannotRead
    ResultFileFault fault;            // for NotAResult
};

// The bytes of one file, read as the question file is (never waiting on a
// pipe, never past kResultFileByteLimit), and their record.
ResultFileRead ReadResultFile(const QString &folder, const QString &fileName);

// Why a results folder gives no list of files.
enum class FolderProblem { Missing, NotAFolder, CannotList };

// A whole folder: every result file in it, read; the other files' names in
// *others. nullopt, with the problem, when the folder cannot be listed.
std::optional<QList<ResultFileRead>> ReadResultFolder(const QString &folder, QStringList *others,
                                                      FolderProblem *problem);

// How often the class missed one question.
struct QuestionMisses
{
    int question = 0;
    int wrong = 0;        // results without the right answer, unanswered included
    int unanswered = 0;
};

// The class as the teacher's table shows it. Plain data: the words for it
// are chosen where the table is written.
struct ClassResults
{
    struct Entry
    {
        QString fileName;
        ResultRecord record;
        bool otherVersion = false;   // made with a question file other than the class's
        int sameStudentCount = 1;    // results of this student in the folder, this one included
    };

    QList<Entry> entries;             // by name in Russian order, then class, then time
    QList<ResultFileRead> unreadable; // in the folder's order of names
    QStringList others;               // files that are not result files by name
    // The question file's version that most results were made with; on a
    // tie, the one of the latest result.
    QString classChecksum;
    // Each student with more than one result: their entries' places.
    QList<QList<int>> sameStudent;
    // Every question, over the results made with the class's version, the
    // most missed first (the file's order among equals).
    QList<QuestionMisses> misses;
    int counted = 0;                  // results the misses are counted over

    bool NeedsAttention() const;
};

ClassResults GatherClassResults(const QList<ResultFileRead> &files, const QStringList &others = {});
