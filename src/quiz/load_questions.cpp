#include "load_questions.h"

#include "question_lines.h"
#include "question_text.h"

#include <QFile>

#include <memory>

namespace {

constexpr qint64 kReadBufferSize = 64 * 1024;

} // namespace

LoadResult ReadQuestions(QIODevice &device, QuestionTable &Questions)
{
    LoadResult result;
    QuestionLineSplitter splitter;
    const auto buffer = std::make_unique<char[]>(kReadBufferSize);
    while (!splitter.Complete()) {
        const qint64 got = device.read(buffer.get(), kReadBufferSize);
        if (got < 0) {
            result.status = LoadResult::Status::ReadError;
            result.reason = device.errorString();
            break;
        }
        if (got == 0)
            break;   // end of the file: fewer lines leave empty cells
        splitter.Feed(QByteArrayView(buffer.get(), got));
    }
    Questions = QuestionTable(DecodeQuestionLines(splitter.Lines()));
    return result;
}

LoadResult LoadQuestions(QuestionTable &Questions, const QString &fileName)
{
    QFile file(fileName);
    // Unbuffered: our own buffer is the only one, so nothing beyond it is read.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return {LoadResult::Status::CannotOpen, fileName, file.errorString()};
    }
    LoadResult result = ReadQuestions(file, Questions);
    result.fileName = fileName;
    return result;
}
