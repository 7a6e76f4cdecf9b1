#include "load_questions.h"

#include "question_lines.h"
#include "question_text.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// A question file is a few kilobytes: reads of this size bring in little of
// what may follow its 125th line, which is never needed.
constexpr qint64 kReadSize = 4 * 1024;

#ifdef Q_OS_UNIX
// A FIFO that nobody writes to would block open() for good. Opening without
// blocking and then going back to blocking reads lets it read as empty.
bool OpenForReading(QFile &file, const QString &fileName, QString *reason)
{
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *reason = qt_error_string(errno);
        return false;
    }
    struct stat info {};
    const int statError = ::fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
    if (statError != 0) {
        *reason = qt_error_string(statError);
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Unbuffered: our own buffer is the only one, so nothing beyond it is read.
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        *reason = file.errorString();
        ::close(fd);
        return false;
    }
    return true;
}
#else
bool OpenForReading(QFile &file, const QString &fileName, QString *reason)
{
    file.setFileName(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    return true;
}
#endif

} // namespace

LoadResult ReadQuestions(QIODevice &device, QuestionTable &Questions, qint64 byteLimit,
                         ReadingFacts *facts)
{
    LoadResult result;
    QuestionLineSplitter splitter;
    ReadingFactsScanner scanner;
    bool countedToTheEnd = true;
    char buffer[kReadSize];
    qint64 total = 0;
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
                result.reason = got < 0 ? device.errorString()
                                        : QStringLiteral("В файле больше %1 МиБ до конца 125-й строки; "
                                                         "прочитано только это начало.")
                                              .arg(byteLimit / (1024 * 1024));
            }
            break;
        }
        total += got;
        const QByteArrayView bytes(buffer, got);
        splitter.Feed(bytes);
        if (facts)
            scanner.Feed(bytes);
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
