// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_table.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

#include <array>
#include <memory>
#include <variant>

// The first 125 lines of a question file as stored bytes, without line ends.
using QuestionLineBytes = std::array<QByteArray, kQuestionLineCount>;

// What the line rules are applied to: the file's bytes, or the 16-bit code
// units of a file that begins with a UTF-16 byte-order mark.
enum class LineUnits { Bytes, Utf16Le, Utf16Be };

// What cutting the file into lines met on the way, for those who write
// question files. Noting it changes nothing of the lines.
struct LineNotes
{
    struct CtrlZ
    {
        int line = 0;          // file line, from 1
        bool cutText = false;  // something other than CRs followed it in its line

        friend bool operator==(const CtrlZ &, const CtrlZ &) = default;
    };

    bool utf8ByteOrderMark = false;  // the file begins with it
    qint64 lfEnds = 0;               // lines ended by LF alone
    qint64 crLfEnds = 0;             // lines ended by CR LF
    QList<int> loneCrLines;          // lines holding a CR that ends nothing, among the first 125
    QList<CtrlZ> ctrlZs;             // Ctrl-Z in the text of the first 125 lines
    QList<int> utf16DamagedLines;    // of a UTF-16 file, lines of the first 125 with a unit
                                     // that was no UTF-16, now a replacement mark
    qint64 lineCount = 0;            // lines read; the last may lack its LF

    friend bool operator==(const LineNotes &, const LineNotes &) = default;
};

// A question file cut into its first 125 lines.
struct SplitLines
{
    LineUnits units = LineUnits::Bytes;
    // Cut as bytes, each line's stored bytes, for the decoder to judge; cut
    // as UTF-16, each line's characters, the byte-order mark not among them.
    std::variant<QuestionLineBytes, QuestionLineTexts> lines;
    LineNotes notes;

    friend bool operator==(const SplitLines &, const SplitLines &) = default;
};

// Cuts a question file into lines as it arrives, chunk by chunk, so that the
// reader can stop at the end of the 125th line however large the file is.
//
// A line ends at LF (a CR before it included) or at the end of the file.
// Every CR is dropped, so a lone CR does not end a line. A Ctrl-Z ends the
// text of its line: the rest of the line up to and including the next LF is
// skipped. Nothing else is touched.
//
// The rules act on code units: bytes, or, in a file that begins with the
// UTF-16 mark (FF FE little-endian, FE FF big-endian), 16-bit units, the
// mark left out. Such a file stays UTF-16 when it is damaged: half a unit
// at its end, half a surrogate pair, and a byte lost or added within a line
// ended by CR LF each read as a replacement mark (U+FFFD), and the lines
// after them as written.
class QuestionLineSplitter
{
public:
    QuestionLineSplitter();
    ~QuestionLineSplitter();
    QuestionLineSplitter(const QuestionLineSplitter &) = delete;
    QuestionLineSplitter &operator=(const QuestionLineSplitter &) = delete;

    // Goes on counting lines and line ends past the 125th, for the notes.
    void CountAllLines();

    // No more than `byteLimit` bytes will be fed: a line is given no more
    // room than they can fill.
    void BoundLines(qint64 byteLimit);

    // Takes the next bytes of the file. Whatever follows the end of the
    // 125th line is ignored, unless lines are being counted.
    void Feed(QByteArrayView bytes);

    // True once 125 lines have ended in the units the file is read in;
    // later bytes change no line.
    bool Complete() const;

    // Leaves the line under way at the end empty: reading stopped inside
    // it for good.
    void DropLineUnderWay();

    // Ends the file: a line under way counts as ended, lines the file never
    // reached stay empty.
    SplitLines Finish();

private:
    class Bytes;
    class Utf16;

    std::unique_ptr<Bytes> bytes_;
    std::unique_ptr<Utf16> utf16_;   // while the file may still be UTF-16
    QByteArray head_;                // the file's first bytes, for its marks
    bool countAll_ = false;
    qint64 byteLimit_ = -1;
    bool dropLineUnderWay_ = false;
};

// The whole of a file's bytes cut into its first 125 lines.
SplitLines SplitQuestionLines(QByteArrayView fileBytes);
