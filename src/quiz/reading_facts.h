// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "question_lines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QtGlobal>

// What reading a question file met on the way: facts for those who write
// question files, which the loader gathers only when asked. Gathering them
// changes nothing of what is loaded.
struct ReadingFacts
{
    struct CtrlZ
    {
        int line = 0;          // file line, from 1
        bool cutText = false;  // something other than CRs followed it in its line

        friend bool operator==(const CtrlZ &, const CtrlZ &) = default;
    };

    int firstLineNotUtf8 = 0;        // the line that made the file Windows-1251; 0: read as UTF-8
    bool byteOrderMark = false;      // the file begins with the UTF-8 byte-order mark
    int firstMultiByteUtf8Line = 0;  // a line in valid UTF-8 with characters beyond ASCII; 0: none

    bool ReadAsUtf8() const { return firstLineNotUtf8 == 0; }

    qint64 lfEnds = 0;       // lines ended by LF alone
    qint64 crLfEnds = 0;     // lines ended by CR LF
    QList<int> loneCrLines;  // lines holding a CR that ends nothing, among the first 125
    QList<CtrlZ> ctrlZs;     // Ctrl-Z bytes in the text of the first 125 lines

    qint64 lineCount = 0;         // lines in the file; the last may lack its LF
    bool lineCountWhole = true;   // false when counting stopped at the byte bound or a read error
};

// Counts line ends, lone CRs and Ctrl-Z bytes as the file arrives, by the
// same rules as the line splitter: a line ends at LF, a CR before the LF
// belongs to the line end, a Ctrl-Z cuts the rest of its line.
class ReadingFactsScanner
{
public:
    void Feed(QByteArrayView bytes);
    // Ends the file: `lines` are the lines the splitter kept, and
    // `firstLineNotUtf8` is what the decoder chose. Moves the facts out.
    ReadingFacts Finish(const QuestionLines &lines, int firstLineNotUtf8);

private:
    void NoteByte(char byte);
    void NoteLoneCr();
    void EndLine();

    ReadingFacts facts_;
    QByteArray head_;              // the file's first bytes, for the byte-order mark
    int line_ = 1;                 // the line under way
    bool lineHasBytes_ = false;
    bool pendingCr_ = false;       // the last byte was a CR: a lone one unless LF follows
    bool pendingCrInText_ = false; // ... and it stood before any Ctrl-Z of its line
    bool afterCtrlZ_ = false;
};
