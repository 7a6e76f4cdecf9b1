// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>

// The first 125 lines of a question file as stored bytes, without line ends.
using QuestionLines = std::array<QByteArray, kQuestionLineCount>;

// Cuts a question file into lines as it arrives, chunk by chunk, so that the
// reader can stop at the end of the 125th line however large the file is.
//
// A line ends at LF (a CR before it included) or at the end of the file.
// Every CR is dropped, so a lone CR does not end a line. A Ctrl-Z (byte 26)
// ends the text of its line: the rest of the line up to and including the
// next LF is skipped. No other byte is touched.
class QuestionLineSplitter
{
public:
    // Takes the next bytes of the file. Whatever follows the end of the
    // 125th line is ignored.
    void Feed(QByteArrayView bytes);

    // True once 125 lines have ended; later bytes can only be ignored.
    bool Complete() const { return endedLines_ == kQuestionLineCount; }

    // The lines read so far. A line under way at the end of the file counts
    // as ended; lines the file never reached stay empty.
    const QuestionLines &Lines() const { return lines_; }
    QuestionLines TakeLines() { return std::move(lines_); }

private:
    QuestionLines lines_;
    int endedLines_ = 0;
    bool skippingToLineEnd_ = false;   // after a Ctrl-Z
};

// The whole of a file's bytes cut into its first 125 lines.
QuestionLines SplitQuestionLines(QByteArrayView fileBytes);
