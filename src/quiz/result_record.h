// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// One student's answer to one question, numbered as the question file
// numbers its questions and answers (not as the shuffle showed them).
struct ResultAnswer
{
    int question = 0;     // 1 to kQuestionCount, the question's place in the file
    int picked = 0;       // 1 to kAnswerCount, the answer's place in its question; 0 for none
    QString pickedText;   // that answer's text without its marker; empty for none
    bool right = false;

    friend bool operator==(const ResultAnswer &, const ResultAnswer &) = default;
};

// One finished test as the teacher keeps it: who, where, when, with which
// question file, and every answer.
struct ResultRecord
{
    QString studentName;         // as typed
    QString schoolClass;         // as typed, may be empty
    // When the result was shown, to the second, with its offset from UTC:
    // the computer's local time (a static Qt may lack QTimeZone; read back,
    // it is a time with Qt::OffsetFromUTC).
    QDateTime finishedAt;
    QString computerName;        // empty when the system would not say
    QString loginName;           // empty when the system would not say
    QString questionFileName;    // the file's name without its folder
    QString questionFileChecksum;  // QuestionFileChecksum of the file's bytes
    int correctCount = 0;        // 0 to kQuestionCount
    int grade = 0;               // correctCount divided by the test's divisor
    std::array<ResultAnswer, kQuestionCount> answers;  // in the file's order

    // Two records are the same when they say the same, offset included.
    friend bool operator==(const ResultRecord &a, const ResultRecord &b);
};

// SHA-256 of a question file's bytes as 64 lower-case hex digits: the same
// file gives the same checksum on every computer.
QString QuestionFileChecksum(const QByteArray &bytes);

// The result file: plain text a teacher reads in Notepad (UTF-8 with a
// byte-order mark, CR LF), whose first line names the format and its
// version. Characters that would break a line (controls, line separators)
// and the backslash are written as escapes, so that any name comes back as
// it was typed.
QByteArray ResultFileBytes(const ResultRecord &record);

// Why bytes are not a result file this program can read.
struct ResultFileFault
{
    enum class Kind {
        NotAResultFile,   // its first line is not a result file's
        OtherVersion,     // a result file of a format version this program does not read
        NotUtf8,          // bytes that are not UTF-8 text
        Truncated,        // it ends before its last line
        UnexpectedLine,   // a line that is not what the format has there
        Disagrees,        // the number correct differs from the answers, or the grade from it
    };
    Kind kind = Kind::NotAResultFile;
    int line = 0;      // the line (from 1) where it was seen; 0 for the file as a whole
    int version = 0;   // the version the file names, for OtherVersion
};

// The record a result file holds; nullopt, with the reason in *fault when
// given, for a damaged, cut short or foreign file. A byte-order mark and LF
// line ends are taken as well, as an editor may save them.
std::optional<ResultRecord> ParseResultFile(const QByteArray &bytes, ResultFileFault *fault = nullptr);

// The format's version that ResultFileBytes writes and ParseResultFile reads.
inline constexpr int kResultFormatVersion = 1;
