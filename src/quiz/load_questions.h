// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "file_kind.h"
#include "question_table.h"
#include "reading_facts.h"

#include <QString>

class QIODevice;

// The question file, found by this bare name in the current directory.
inline constexpr char16_t kQuestionFileName[] = u"Query.txt";

struct LoadResult
{
    enum class Status {
        Loaded,       // the table holds the file's first 125 lines
        CannotOpen,   // missing, not a readable file: the table is untouched
        ReadError,    // the table holds what was read before the error
        NotText,      // a document or a shortcut, by its first bytes: the table is untouched
    };

    Status status = Status::Loaded;
    QString fileName;
    QString reason;   // the system's words for what went wrong
    FileKind kind = FileKind::Text;   // what a file that is NotText is
};

// Fills the table from the question file. Nothing past the end of the 125th
// line is read but what the last read buffer happens to bring, unless
// `facts` are wanted: then the rest is read too, up to the byte bound, only
// to count its lines; the table and the result are the same either way.
LoadResult LoadQuestions(QuestionTable &Questions,
                         const QString &fileName = QString::fromUtf16(kQuestionFileName),
                         ReadingFacts *facts = nullptr);

// The most a question file may hold before its 125th line ends. Lines may be
// long, a hundred megabytes among them, but a file without end (a link to
// /dev/zero, say) must not fill the memory: past this the loader stops and
// reports a read error, keeping the lines that ended before it.
inline constexpr qint64 kQuestionFileByteLimit = qint64(128) * 1024 * 1024;

// The same from a device that is open for reading.
LoadResult ReadQuestions(QIODevice &device, QuestionTable &Questions,
                         qint64 byteLimit = kQuestionFileByteLimit, ReadingFacts *facts = nullptr);
