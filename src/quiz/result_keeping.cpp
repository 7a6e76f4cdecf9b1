// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "result_keeping.h"

#include "load_questions.h"
#include "open_for_reading.h"
#include "result_file_name.h"
#include "test_flow.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>

namespace {

// Of as much of the file as the loader reads at most.
QString ChecksumOfFile(const QString &path)
{
    QFile file;
    QString reason;
    if (!OpenForReading(file, path, &reason))
        return QString();
    return QuestionFileChecksum(file.read(kQuestionFileByteLimit));
}

// The login name as the system's shell hands it on: USERNAME on Windows,
// USER or LOGNAME elsewhere.
QString LoginName()
{
    // The first variable that is set and not empty wins, so USERNAME goes before USER where both
    // exist; with none of them the name stays empty.
    for (const char *variable : {"USERNAME", "USER", "LOGNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QString();
}

} // namespace

std::optional<ResultKeeping> ResultKeepingFor(const QString &questionFile)
{
    const QString folder = ResultsFolderFor(questionFile);
    // No folder means that no results are kept, and the question file is then not read for its
    // checksum.
    if (folder.isEmpty())
        return std::nullopt;
    return ResultKeeping{folder, QFileInfo(questionFile).fileName(), ChecksumOfFile(questionFile)};
}

bool IsStudentNameGiven(const QString &name)
{
    // Code points rather than UTF-16 units, so a letter stored as a surrogate pair counts once.
    // Digits, blanks and hyphens do not count: «А1» has one letter and is refused, «Ян» has two
    // and passes.
    const QList<uint> characters = name.toUcs4();
    return std::count_if(characters.begin(), characters.end(), [](uint c) { return QChar::isLetter(c); }) >= 2;
}

ResultRecord RecordOf(const TestFlow &flow, const QString &name, const QString &schoolClass,
                      const ResultKeeping &keeping, const QDateTime &finished)
{
    ResultRecord record;
    record.studentName = name;
    record.schoolClass = schoolClass;
    record.finishedAt = finished;
    record.computerName = QSysInfo::machineHostName();
    record.loginName = LoginName();
    record.questionFileName = keeping.questionFileName;
    record.questionFileChecksum = keeping.questionFileChecksum;
    record.correctCount = flow.CorrectCount();
    record.grade = flow.Grade();
    for (int q = 1; q <= kQuestionCount; ++q) {
        // Questions count from 1 and both lists from 0, so question 25 sits at place 24; the
        // record keeps the number itself beside the answer.
        const GivenAnswer &given = flow.Answers().at(q - 1);
        record.answers.at(q - 1) = {q, given.answer, given.text, given.right};
    }
    return record;
}

SavedResult SaveResult(const ResultKeeping &keeping, const ResultRecord &record)
{
    const ResultNaming naming{record.studentName, record.schoolClass, record.correctCount, record.grade,
                              record.finishedAt};
    // The callback builds the name for whatever counter it is handed: 1 gives the plain name, 2
    // adds « (2)». The bytes are made once, before the call.
    return SaveNewResult(keeping.folder, [&](int counter) { return ResultFileName(naming, counter); },
                         ResultFileBytes(record));
}
