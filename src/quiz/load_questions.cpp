// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "load_questions.h"

#include "open_for_reading.h"
#include "question_decoding.h"
#include "question_file_messages.h"
#include "question_lines.h"

#include <QFile>

#include <algorithm>

namespace {

// A question file is a few kilobytes: reads of this size bring in little of
// what may follow its 125th line, which is never needed.
constexpr qint64 kReadSize = 4 * 1024;

} // namespace

LoadResult ReadQuestions(QIODevice &device, QuestionTable &Questions, qint64 byteLimit,
                         ReadingFacts *facts)
{
    LoadResult result;
    QuestionLineSplitter splitter;
    splitter.BoundLines(byteLimit);
    if (facts)
        splitter.CountAllLines();
    bool countedToTheEnd = true;
    char buffer[kReadSize];
    qint64 total = 0;
    // A document saved under a text file's name would load as 125 lines of
    // its binary innards; its first bytes tell it, before any is taken.
    QByteArray firstBytes;
    bool kindKnown = false;
    const auto isDocument = [&] {
        kindKnown = true;
        result.kind = KindOfFirstBytes(firstBytes);
        if (IsPlainText(result.kind))
            return false;
        result.status = LoadResult::Status::NotText;
        return true;
    };
    while (!splitter.Complete() || facts) {
        // At the limit one byte more tells a file that ends there from one
        // that goes on; that byte is not kept.
        const qint64 wanted = total < byteLimit ? std::min(kReadSize, byteLimit - total) : 1;
        const qint64 got = device.read(buffer, wanted);
        if (got == 0)
            break;   // end of the file: fewer lines leave empty cells
        if (got < 0 || total >= byteLimit) {
            if (splitter.Complete()) {
                // Past the 125th line only the count of lines is at stake:
                // what stops it is no error of the loading.
                countedToTheEnd = false;
            } else {
                result.status = LoadResult::Status::ReadError;
                result.reason = got < 0 ? device.errorString() : QuestionFileTooLongMessage(byteLimit);
                // The line the bound cuts may be the whole bound long: as
                // text it would take twice that again, for a line that is
                // not there. The lines before it are kept.
                if (got >= 0)
                    splitter.DropLineUnderWay();
            }
            break;
        }
        total += got;
        if (!kindKnown) {
            firstBytes.append(buffer, qsizetype(std::min<qint64>(got, kFileKindBytes - firstBytes.size())));
            if (firstBytes.size() == kFileKindBytes && isDocument())
                return result;
        }
        splitter.Feed(QByteArrayView(buffer, got));
    }
    // A file shorter than the signatures' room; a read error stays one.
    if (!kindKnown && result.status == LoadResult::Status::Loaded && isDocument())
        return result;
    const SplitLines split = splitter.Finish();
    int firstLineNotUtf8 = 0;
    Questions = QuestionTable(DecodeQuestionLines(split, &firstLineNotUtf8));
    if (facts) {
        *facts = ReadingFactsOf(split, firstLineNotUtf8);
        facts->lineCountWhole = countedToTheEnd && result.status == LoadResult::Status::Loaded;
    }
    return result;
}

LoadResult LoadQuestions(QuestionTable &Questions, const QString &fileName, ReadingFacts *facts)
{
    QFile file;
    QString reason;
    if (!OpenForReading(file, fileName, &reason))
        return {LoadResult::Status::CannotOpen, fileName, reason};
    LoadResult result = ReadQuestions(file, Questions, kQuestionFileByteLimit, facts);
    result.fileName = fileName;
    return result;
}
