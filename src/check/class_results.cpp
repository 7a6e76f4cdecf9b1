// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "class_results.h"

#include "open_for_reading.h"
#include "russian_order.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>

#include <algorithm>

// Reads a folder of result files and turns them into one picture of the class. ReadResultFolder
// lists the folder and passes each file with the result suffix to ReadResultFile, which gives a
// record or the reason there is none, so one bad file does not stop the rest. GatherClassResults
// then sorts the records and works out which question file the class used, who has several results
// and which questions were missed. Its steps build on each other: places are stored after sorting,
// misses counted after the version is chosen.
ResultFileRead ReadResultFile(const QString &folder, const QString &fileName)
{
    ResultFileRead read;
    read.fileName = fileName;
    QFile file;
    if (!OpenForReading(file, QDir(folder).filePath(fileName), &read.reason)) {
        read.failure = ResultFileRead::Failure::CannotOpen;
        return read;
    }
    // One byte past the limit is asked for, so a file of exactly 4194304 bytes passes and one of
    // 4194305 is known to be too large without reading further.
    const QByteArray bytes = file.read(kResultFileByteLimit + 1);
    // Checked before the parsing: bytes cut short by a read error would otherwise be judged as a
    // damaged result.
    if (file.error() != QFileDevice::NoError) {
        read.failure = ResultFileRead::Failure::CannotRead;
        read.reason = file.errorString();
        return read;
    }
    if (bytes.size() > kResultFileByteLimit) {
        read.failure = ResultFileRead::Failure::TooLarge;
        return read;
    }
    read.record = ParseResultFile(bytes, &read.fault);
    if (!read.record)
        read.failure = ResultFileRead::Failure::NotAResult;
    return read;
}

std::optional<QList<ResultFileRead>> ReadResultFolder(const QString &folder, QStringList *others,
                                                      FolderProblem *problem)
{
    const QFileInfo info(folder);
    // Existence is tested first, since a missing path is not a directory either and would be
    // reported as NotAFolder.
    if (!info.exists()) {
        *problem = FolderProblem::Missing;
        return std::nullopt;
    }
    if (!info.isDir()) {
        *problem = FolderProblem::NotAFolder;
        return std::nullopt;
    }
    const QDir dir(folder);
    if (!info.isReadable() || !dir.isReadable()) {
        *problem = FolderProblem::CannotList;
        return std::nullopt;
    }
    // Regular files only: a pipe or a device in the folder is no result.
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    QList<ResultFileRead> reads;
    for (const QFileInfo &file : files) {
        if (file.fileName().endsWith(QString::fromUtf16(kResultFileSuffix), Qt::CaseInsensitive))
            reads << ReadResultFile(folder, file.fileName());
        else
            *others << file.fileName();
    }
    return reads;
}

bool ClassResults::NeedsAttention() const
{
    const bool otherVersion = std::any_of(entries.begin(), entries.end(),
                                          [](const Entry &e) { return e.otherVersion; });
    // Names in others do not count here. otherVersion and sameStudent are filled by
    // GatherClassResults, so the answer holds only for its result.
    return entries.isEmpty() || !unreadable.isEmpty() || otherVersion || !sameStudent.isEmpty();
}

ClassResults GatherClassResults(const QList<ResultFileRead> &files, const QStringList &others)
{
    ClassResults results;
    results.others = others;
    for (const ResultFileRead &file : files) {
        if (file.record)
            results.entries << ClassResults::Entry{file.fileName, *file.record};
        else
            results.unreadable << file;
    }
    // Sorted before any place is stored: sameStudent keeps indexes into entries, which a later
    // sort would make point at other results.
    std::stable_sort(results.entries.begin(), results.entries.end(),
                     [](const ClassResults::Entry &a, const ClassResults::Entry &b) {
                         const ResultRecord &x = a.record;
                         const ResultRecord &y = b.record;
                         if (x.studentName != y.studentName)
                             return RussianBefore(x.studentName, y.studentName);
                         if (x.schoolClass != y.schoolClass)
                             return RussianBefore(x.schoolClass, y.schoolClass);
                         return x.finishedAt < y.finishedAt;
                     });

    // The class's version of the question file.
    QHash<QString, int> uses;
    QHash<QString, QDateTime> latest;
    for (const ClassResults::Entry &entry : results.entries) {
        const QString &sum = entry.record.questionFileChecksum;
        ++uses[sum];
        if (!latest.contains(sum) || latest[sum] < entry.record.finishedAt)
            latest[sum] = entry.record.finishedAt;
    }
    // More results, then a later one, then (only for two versions finished
    // in the same second) the smaller checksum, so that the choice never
    // depends on the order of the files.
    const auto better = [&](const QString &a, const QString &b) {
        if (uses.value(a) != uses.value(b))
            return uses.value(a) > uses.value(b);
        if (latest.value(a) != latest.value(b))
            return latest.value(a) > latest.value(b);
        return a < b;
    };
    // QHash has no fixed order of iteration, hence the full ordering in better. With counts of 12
    // and 3 the first wins; with 5 and 5 the later finishedAt decides.
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (results.classChecksum.isNull() || better(it.key(), results.classChecksum))
            results.classChecksum = it.key();

    // Students with more than one result, in the order of the table.
    QMap<QString, QList<int>> byStudent;
    // QMap would give the students sorted by key; this list keeps the order in which they first
    // appear in entries.
    QStringList keys;
    for (int i = 0; i < results.entries.size(); ++i) {
        const ResultRecord &record = results.entries.at(i).record;
        const QString key = SameStudentKey(record.studentName, record.schoolClass);
        if (!byStudent.contains(key))
            keys << key;
        byStudent[key] << i;
    }
    for (const QString &key : keys) {
        const QList<int> &places = byStudent[key];
        for (int place : places)
            results.entries[place].sameStudentCount = int(places.size());
        if (places.size() > 1)
            results.sameStudent << places;
    }

    for (int question = 1; question <= kQuestionCount; ++question)
        results.misses << QuestionMisses{question, 0, 0};
    for (ClassResults::Entry &entry : results.entries) {
        entry.otherVersion = entry.record.questionFileChecksum != results.classChecksum;
        // Question numbers of another version may stand for other questions, so these results stay
        // out of counted and misses.
        if (entry.otherVersion)
            continue;
        ++results.counted;
        for (const ResultAnswer &answer : entry.record.answers) {
            // Works while misses is still in question order, which is why the sort comes last;
            // answer.question must be from 1 to kQuestionCount.
            QuestionMisses &misses = results.misses[answer.question - 1];
            misses.wrong += answer.right ? 0 : 1;
            misses.unanswered += answer.picked == 0 ? 1 : 0;
        }
    }
    // Wrong counts of 3, 5 and 5 for questions 1, 2 and 3 give the order 2, 3, 1.
    std::stable_sort(results.misses.begin(), results.misses.end(),
                     [](const QuestionMisses &a, const QuestionMisses &b) { return a.wrong > b.wrong; });
    return results;
}
