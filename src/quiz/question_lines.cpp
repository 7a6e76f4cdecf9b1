// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_lines.h"

namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = '\x1a';

void AppendWithoutCrs(QByteArray &line, QByteArrayView text)
{
    for (qsizetype cr = text.indexOf(kCarriageReturn); cr >= 0; cr = text.indexOf(kCarriageReturn)) {
        line += text.first(cr);
        text = text.sliced(cr + 1);
    }
    line += text;
}

} // namespace

void QuestionLineSplitter::Feed(QByteArrayView bytes)
{
    while (!bytes.isEmpty() && !Complete()) {
        const qsizetype lineFeed = bytes.indexOf(kLineFeed);
        QByteArrayView text = lineFeed < 0 ? bytes : bytes.first(lineFeed);
        if (!skippingToLineEnd_) {
            const qsizetype ctrlZ = text.indexOf(kCtrlZ);
            if (ctrlZ >= 0) {
                text.truncate(ctrlZ);
                skippingToLineEnd_ = true;
            }
            AppendWithoutCrs(lines_[endedLines_], text);
        }
        if (lineFeed < 0)
            return;   // the line goes on in the next bytes
        ++endedLines_;
        skippingToLineEnd_ = false;
        bytes = bytes.sliced(lineFeed + 1);
    }
}

QuestionLines SplitQuestionLines(QByteArrayView fileBytes)
{
    QuestionLineSplitter splitter;
    splitter.Feed(fileBytes);
    return splitter.TakeLines();
}
