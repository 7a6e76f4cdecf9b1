#include "load_questions.h"

#include "open_for_reading.h"
#include "question_lines.h"
#include "question_text.h"

#include <QFile>

#include <algorithm>
#include <memory>

namespace {

constexpr qint64 kReadBufferSize = 64 * 1024;
// A question file is a few kilobytes: small first reads copy in little of
// what may follow its 125th line.
constexpr qint64 kFirstReadSize = 4 * 1024;

} // namespace

LoadResult ReadQuestions(QIODevice &device, QuestionTable &Questions, qint64 byteLimit,
                         ReadingFacts *facts)
{
    LoadResult result;
    QuestionLineSplitter splitter;
    ReadingFactsScanner scanner;
    bool countedToTheEnd = true;
    const auto buffer = std::make_unique<char[]>(kReadBufferSize);
    qint64 total = 0;
    for (qint64 readSize = kFirstReadSize; !splitter.Complete() || facts;
         readSize = std::min(2 * readSize, kReadBufferSize)) {
        // At the limit one byte more tells a file that ends there from one
        // that goes on; that byte is not kept.
        const qint64 wanted = total < byteLimit ? std::min(readSize, byteLimit - total) : 1;
        const qint64 got = device.read(buffer.get(), wanted);
        // Past the 125th line only the count of lines is at stake: what
        // stops it is no error of the loading, which would not read there.
        if ((got < 0 || (got > 0 && total >= byteLimit)) && splitter.Complete()) {
            countedToTheEnd = false;
            break;
        }
        if (got < 0) {
            result.status = LoadResult::Status::ReadError;
            result.reason = device.errorString();
            break;
        }
        if (got == 0)
            break;   // end of the file: fewer lines leave empty cells
        if (total >= byteLimit) {
            result.status = LoadResult::Status::ReadError;
            result.reason = QStringLiteral("В файле больше %1 МиБ до конца 125-й строки; "
                                           "прочитано только это начало.")
                                .arg(byteLimit / (1024 * 1024));
            break;
        }
        total += got;
        splitter.Feed(QByteArrayView(buffer.get(), got));
        if (facts)
            scanner.Feed(QByteArrayView(buffer.get(), got));
    }
    int firstLineNotUtf8 = 0;
    Questions = QuestionTable(DecodeQuestionLines(splitter.Lines(), &firstLineNotUtf8));
    if (facts) {
        *facts = scanner.Finish(splitter.Lines(), firstLineNotUtf8);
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
