// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The question file as the system hands it over: found in the current
// directory, missing or not a file, unreadable, endless or huge, held open by
// another handle, and the sample file that ships with the program.

#include "file_name_bytes.h"
#include "load_questions.h"
#include "printable_text.h"
#include "question_text.h"

#include "fixture_files.h"
#include "scratch_folder.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <QDataStream>

#include <csignal>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// What loading a file gave, and the whole table it left behind.
struct Loaded
{
    int status = -1;
    QString fileName;
    QString reason;
    QStringList cells;
};

// Loads `path` into a table whose every cell held `preset` before.
Loaded Load(const QString &path, const QString &preset)
{
    QuestionTable table;
    for (int q = 1; q <= kQuestionCount; ++q) {
        for (int line = 1; line <= kLinesPerQuestion; ++line)
            table(q, line) = preset;
    }
    const LoadResult result = LoadQuestions(table, path);
    Loaded loaded{int(result.status), result.fileName, result.reason, {}};
    for (int q = 1; q <= kQuestionCount; ++q) {
        for (int line = 1; line <= kLinesPerQuestion; ++line)
            loaded.cells << table(q, line);
    }
    return loaded;
}

#ifdef Q_OS_LINUX
// Load() in a child process, which becomes the user "nobody" if asked to and
// we are root (who may read anything), and sends back what it got through a
// pipe. A child still busy after five seconds is killed: a hang shows as a
// failure, not a stuck test. Without a result `failure` says how it ended.
std::optional<Loaded> LoadInChild(const QString &path, const QString &preset, bool asNobody,
                                  QString *failure)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        *failure = u"no pipe: "_s + qt_error_string(errno);
        return std::nullopt;
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(pipeEnds[0]);
        alarm(5);
        constexpr uid_t kNobody = 65534;
        if (asNobody && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(100);
        const Loaded loaded = Load(path, preset);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << loaded.status << loaded.fileName << loaded.reason << loaded.cells;
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t written = write(pipeEnds[1], bytes.constData() + done, size_t(bytes.size() - done));
            if (written <= 0)
                _exit(101);
            done += written;
        }
        _exit(0);
    }
    close(pipeEnds[1]);
    QByteArray bytes;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) {
        *failure = u"no child process"_s;
        return std::nullopt;
    }
    if (WIFSIGNALED(status)) {
        *failure = WTERMSIG(status) == SIGALRM ? u"the load still ran after five seconds"_s
                                               : u"the child ended by signal %1"_s.arg(WTERMSIG(status));
        return std::nullopt;
    }
    if (WEXITSTATUS(status) != 0) {
        *failure = u"the child ended with status %1"_s.arg(WEXITSTATUS(status));
        return std::nullopt;
    }
    Loaded loaded;
    QDataStream in(bytes);
    in >> loaded.status >> loaded.fileName >> loaded.reason >> loaded.cells;
    if (in.status() != QDataStream::Ok) {
        *failure = u"the child's result came incomplete"_s;
        return std::nullopt;
    }
    return loaded;
}

// Bytes this process has read through read() and its kin so far.
qint64 BytesReadByThisProcess()
{
    QFile io(u"/proc/self/io"_s);
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("rchar: "))
            return line.mid(7).toLongLong();
    }
    return -1;
}
#endif

// What takes the question file's name in a test's directory.
enum class FileObject {
    Missing,
    Directory,
    NoReadPermission,
    FifoWithoutWriter,
    LinkToProcSelfMem,   // opens, and then the first read fails
};

// Who else holds the question file open while it loads.
enum class Holder {
    QFileReading,
    QFileWriting,
    ReaderLettingOnlyReadersIn,   // a Windows handle: GENERIC_READ, FILE_SHARE_READ
};

} // namespace

Q_DECLARE_METATYPE(FileObject)
Q_DECLARE_METATYPE(Holder)

class QuestionFileOsSuite : public QObject
{
    Q_OBJECT

private slots:
    void readsFromCurrentDirectory();
    void fileSystemObjects_data();
    void fileSystemObjects();
    // Its fixtures are what only Linux has: /dev/zero, and sparse files
    // whose reading /proc's counters measure.
#ifdef Q_OS_LINUX
    void endlessOrHugeRealFiles_data();
    void endlessOrHugeRealFiles();
#endif
    void heldOpenByAnother_data();
    void heldOpenByAnother();
    void sampleFile();
#ifdef Q_OS_LINUX
    void nameNotUtf8Opens_data();
    void nameNotUtf8Opens();
#endif
};

void QuestionFileOsSuite::readsFromCurrentDirectory()
{
    QuestionTable table;
    LoadResult result;
    {
        const ScratchFolder scratch;
        QVERIFY(scratch.IsCurrent());
        QVERIFY(WriteFixture(scratch.FilePath(u"Query.txt"_s), "Q1\n+A\n"));
        result = LoadQuestions(table);
    }

    QCOMPARE(result.status, LoadResult::Status::Loaded);
    QCOMPARE(table(1, 1), "Q1");
    QCOMPARE(table(1, 2), "+A");
    QCOMPARE(table(kQuestionCount, kLinesPerQuestion), "");
}

void QuestionFileOsSuite::fileSystemObjects_data()
{
    QTest::addColumn<FileObject>("object");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("tableKept");   // else every cell is empty after the load

    QTest::newRow("no such file") << FileObject::Missing << int(LoadResult::Status::CannotOpen) << true;
    QTest::newRow("a directory of that name")
        << FileObject::Directory << int(LoadResult::Status::CannotOpen) << true;
    // FIFOs, another user's permissions and /proc are Linux's own.
#ifdef Q_OS_LINUX
    QTest::newRow("no read permission")
        << FileObject::NoReadPermission << int(LoadResult::Status::CannotOpen) << true;
    QTest::newRow("FIFO without a writer reads as empty")
        << FileObject::FifoWithoutWriter << int(LoadResult::Status::Loaded) << false;
    // Memory at address 0 is never mapped: the read at offset 0 fails.
    QTest::newRow("read error after opening: link to /proc/self/mem")
        << FileObject::LinkToProcSelfMem << int(LoadResult::Status::ReadError) << false;
#endif
}

void QuestionFileOsSuite::fileSystemObjects()
{
    QFETCH(FileObject, object);
    QFETCH(int, status);
    QFETCH(bool, tableKept);
    QTemporaryDir dir;
    const QString path = dir.filePath("Query.txt");
    switch (object) {
    case FileObject::Missing:
        break;
    case FileObject::Directory:
        QVERIFY(QDir().mkdir(path));
        break;
    case FileObject::NoReadPermission:
        QVERIFY(WriteFixture(path, "Q\n"));
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner | QFile::WriteOther));
        break;
    case FileObject::FifoWithoutWriter:
#ifdef Q_OS_LINUX
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
#endif
        break;
    case FileObject::LinkToProcSelfMem:
        QVERIFY(QFile::link("/proc/self/mem", path));
        break;
    }
    const QString preset = u"old"_s;

#ifdef Q_OS_LINUX
    // The child may be "nobody", who must get to the file.
    QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));
    QString failure;
    const std::optional<Loaded> fromChild
        = LoadInChild(path, preset, object == FileObject::NoReadPermission, &failure);
    QVERIFY2(fromChild, qPrintable(failure));
    const Loaded loaded = *fromChild;
#else
    const Loaded loaded = Load(path, preset);
#endif

    QCOMPARE(loaded.status, status);
    QCOMPARE(loaded.fileName, path);
    // A load that fails says why, in the system's words.
    QCOMPARE(loaded.reason.isEmpty(), status == int(LoadResult::Status::Loaded));
    QCOMPARE(loaded.cells, QStringList(kQuestionLineCount, tableKept ? preset : QString()));
}

#ifdef Q_OS_LINUX
void QuestionFileOsSuite::endlessOrHugeRealFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint64>("mostRead");
    QTest::addColumn<qsizetype>("firstCellSize");

    // An endless line is read up to the limit and no further, then reported;
    // that line, which never ends, is not kept. The page of slack is for the
    // reading of /proc/self/io itself.
    QTest::newRow("link to /dev/zero") << u"zero"_s << int(LoadResult::Status::ReadError)
                                       << kQuestionFileByteLimit + 4096 << qsizetype(0);
    // A gigabyte behind line 125 is never read.
    QTest::newRow("1 GiB, a hole after line 125") << u"sparse"_s << int(LoadResult::Status::Loaded)
                                                   << qint64(1024 * 1024) << qsizetype(2);
}

void QuestionFileOsSuite::endlessOrHugeRealFiles()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(qint64, mostRead);
    QFETCH(qsizetype, firstCellSize);

    QTemporaryDir dir;
    const QString path = dir.filePath("Query.txt");
    if (kind == u"zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else {
        QVERIFY(WriteFixture(path, QByteArray("L1\n").repeated(kQuestionLineCount)));
        QFile file(path);
        QVERIFY(file.resize(qint64(1) << 30));
    }
    QuestionTable table;

    const qint64 before = BytesReadByThisProcess();
    QVERIFY(before >= 0);
    const LoadResult result = LoadQuestions(table, path);
    const qint64 read = BytesReadByThisProcess() - before;

    QCOMPARE(int(result.status), status);
    QVERIFY2(read <= mostRead, qPrintable(QStringLiteral("read %1 bytes").arg(read)));
    QCOMPARE(table(1, 1).size(), firstCellSize);
}
#endif

void QuestionFileOsSuite::heldOpenByAnother_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::addColumn<bool>("opens");

    QTest::newRow("held open for reading") << Holder::QFileReading << true;
#ifdef Q_OS_WIN
    // Windows keeps a file that someone is writing from us, by share mode.
    QTest::newRow("held open for writing") << Holder::QFileWriting << false;
    // Reading asks for nothing that a reader who lets only readers in refuses.
    QTest::newRow("held open for reading, shared for reading only")
        << Holder::ReaderLettingOnlyReadersIn << true;
#else
    // Unix has no share modes: the file is read as it stands.
    QTest::newRow("held open for writing") << Holder::QFileWriting << true;
#endif
}

void QuestionFileOsSuite::heldOpenByAnother()
{
    QFETCH(Holder, holder);
    QFETCH(bool, opens);
    QTemporaryDir dir;
    const QString path = dir.filePath("Query.txt");
    QVERIFY(WriteFixture(path, "Q\n-a\n"));
    QFile other(path);
#ifdef Q_OS_WIN
    struct HeldHandle
    {
        HANDLE handle = INVALID_HANDLE_VALUE;
        ~HeldHandle()
        {
            if (handle != INVALID_HANDLE_VALUE)
                CloseHandle(handle);
        }
    } held;
#endif
    switch (holder) {
    case Holder::QFileReading:
        QVERIFY(other.open(QIODevice::ReadOnly));
        break;
    case Holder::QFileWriting:
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Append));
        break;
    case Holder::ReaderLettingOnlyReadersIn:
#ifdef Q_OS_WIN
        held.handle = CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                                  GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY2(held.handle != INVALID_HANDLE_VALUE, qPrintable(qt_error_string()));
#endif
        break;
    }
    QuestionTable table;
    table(1, 1) = "untouched";

    const LoadResult result = LoadQuestions(table, path);

    if (opens) {
        QCOMPARE(result.status, LoadResult::Status::Loaded);
        QCOMPARE(table(1, 2), "-a");
    } else {
        // The program's «Нет файла с вопросами!», for the system's reason.
        QCOMPARE(result.status, LoadResult::Status::CannotOpen);
#ifdef Q_OS_WIN
        QCOMPARE(result.reason, qt_error_string(ERROR_SHARING_VIOLATION));
#endif
        QVERIFY(!result.reason.isEmpty());
        QCOMPARE(table(1, 1), "untouched");
    }
}

void QuestionFileOsSuite::sampleFile()
{
    const QString path = QStringLiteral(SAMPLE_QUESTION_FILE);
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes.count("\r\n"), kQuestionLineCount);
    QVERIFY(bytes.endsWith("\r\n"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString asUtf8 = utf8(bytes);
    QVERIFY2(utf8.hasError(), "the sample is meant to be saved in Windows-1251");

    QuestionTable table;
    QCOMPARE(LoadQuestions(table, path).status, LoadResult::Status::Loaded);
    int questionsWithTwoCorrect = 0;
    for (int q = 1; q <= kQuestionCount; ++q) {
        QVERIFY(!table(q, 1).isEmpty());
        int correct = 0;
        for (int j = 2; j <= kLinesPerQuestion; ++j) {
            correct += IsMarkedCorrect(table(q, j));
            QVERIFY(!AnswerText(table(q, j)).isEmpty());
        }
        QVERIFY2(correct >= 1, qPrintable(table(q, 1)));
        questionsWithTwoCorrect += correct == 2;
    }
    QCOMPARE(questionsWithTwoCorrect, 1);
    QCOMPARE(table(1, 1), u"Какая река самая длинная в Европе?"_s);
}

#ifdef Q_OS_LINUX
void QuestionFileOsSuite::nameNotUtf8Opens_data()
{
    QTest::addColumn<QByteArray>("name");    // the bytes of the name
    QTest::addColumn<QString>("shown");      // as a message shows it

    QTest::newRow("Windows-1251 from an old zip") << QByteArray("\xD2\xE5\xF1\xF2.txt") << u"\uFFFD\uFFFD\uFFFD\uFFFD.txt"_s;
    QTest::newRow("a cut UTF-8 letter") << QByteArray("\xD0.txt") << u"\uFFFD.txt"_s;
    QTest::newRow("an encoded surrogate") << QByteArray("\xED\xB3\xBF.txt") << u"\uFFFD\uFFFD\uFFFD.txt"_s;
    QTest::newRow("an overlong slash") << QByteArray("a\xC0\xAF.txt") << u"a\uFFFD\uFFFD.txt"_s;
    QTest::newRow("UTF-8 among stray bytes") << QByteArray("\xFF\xD0\x99\xFE.txt") << u"\uFFFDЙ\uFFFD.txt"_s;
    QTest::newRow("UTF-8") << QByteArray("\xD0\xA2\xD0\xB5\xD1\x81\xD1\x82.txt") << u"Тест.txt"_s;
}

void QuestionFileOsSuite::nameNotUtf8Opens()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, shown);
    const ScratchFolder scratch;
    QVERIFY(scratch.IsCurrent());
    // Made by its bytes: Qt would make any name of ours UTF-8.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    const QByteArray bytes("Q1\n+A\n");
    QCOMPARE(::write(fd, bytes.constData(), size_t(bytes.size())), ssize_t(bytes.size()));
    ::close(fd);

    char program[] = "testirovanie";
    char *argv[] = {program, const_cast<char *>(name.constData()), nullptr};
    const QStringList arguments = ArgumentsAsGiven(2, argv);
    QCOMPARE(arguments.size(), 1);
    QCOMPARE(FileNameBytes(arguments.first()), name);
    QuestionTable table;
    const LoadResult result = LoadQuestions(table, arguments.first());
    QCOMPARE(result.status, LoadResult::Status::Loaded);
    QCOMPARE(table(1, 2), "+A");
    QCOMPARE(Printable(arguments.first(), kWhole), shown);
}
#endif

QTEST_APPLESS_MAIN(QuestionFileOsSuite)
#include "tst_question_file_os.moc"
