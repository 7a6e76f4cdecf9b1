// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The checker as its users run it: exit statuses, the answer key, its
// messages, and a question file left as it was.

#include "class_results.h"
#include "class_table_text.h"
#include "findings.h"
#include "load_questions.h"
#include "report_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_files.h"
#include "hostile_names.h"
#include "look_alikes.h"
#include "program_fonts.h"
#include "question_file_words.h"
#include "result_records.h"
#include "utf16_file.h"

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

// Wine on a busy machine now and then fails a start before any of the
// checker's code runs: the process is not created ("Internal error"), or it
// ends with STATUS_DLL_INIT_FAILED, the system unable to set it up (both seen
// in CI and in a loop of this suite on two busy cores). Such a start is made
// again; any other crash, and a hang, fail the test.
constexpr int kNotInitialised = int(0xC0000142);
constexpr int kStarts = 3;

bool NeverRan(const QProcess &process, bool finished)
{
    return finished ? process.exitStatus() == QProcess::CrashExit && process.exitCode() == kNotInitialised
                    : process.error() == QProcess::FailedToStart;
}

Run RunChecker(const QStringList &arguments, const QString &workingDirectory = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory);
    bool finished = false;
    for (int start = 1; start <= kStarts; ++start) {
        process.start(QStringLiteral(CHECKER), arguments);
        finished = process.waitForFinished(30000);
        if (!NeverRan(process, finished))
            break;
        qWarning("the checker with %s did not run: %s (exit code %#x), start %d of %d",
                 qPrintable(arguments.join(u' ')), qPrintable(process.errorString()),
                 unsigned(process.exitCode()), start, kStarts);
    }
    Run run;
    if (!finished || process.exitStatus() != QProcess::NormalExit) {
        // Why there is no status, which the comparison that fails cannot say.
        qWarning("the checker with %s: %s (exit code %#x)", qPrintable(arguments.join(u' ')),
                 qPrintable(process.errorString()), unsigned(process.exitCode()));
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The UTF-8 sample with its first question's correct answer unmarked: that
// question can no longer be scored.
QByteArray FaultySample()
{
    QByteArray bytes = ReadAll(QStringLiteral(UTF8_SAMPLE_QUESTION_FILE));
    const qsizetype plus = bytes.indexOf("\n+") + 1;
    return bytes.remove(plus, 1);
}

// The UTF-8 sample with an emoji, which no face of the window draws, ending
// its first question.
QByteArray EmojiSample()
{
    QByteArray bytes = ReadAll(QStringLiteral(UTF8_SAMPLE_QUESTION_FILE));
    return bytes.insert(bytes.indexOf('\n'), " \xF0\x9F\x91\x8D");
}

QString LastLine(const QString &text)
{
    return text.trimmed().split(u'\n').last();
}

// Every file under a folder with its bytes: what a run may not change.
QMap<QString, QByteArray> FolderContents(const QString &folder)
{
    QMap<QString, QByteArray> contents;
    const QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        contents.insert(info.fileName(), info.isFile() ? ReadAll(info.filePath()) : QByteArray("(folder)"));
    return contents;
}

// The class of thirty in a results folder, and another folder, empty, both
// of their own: RESULTS and OUT in a test's arguments.
struct ClassFolders
{
    QTemporaryDir results;
    QTemporaryDir out;

    // False when a fixture could not be written: QVERIFY it.
    bool Written() const
    {
        for (const FixtureFile &file : ClassOfThirty())
            if (!WriteFixture(QDir(results.path()).filePath(file.name), file.bytes))
                return false;
        return true;
    }
    QString Placed(QString text) const
    {
        return text.replace(u"RESULTS"_s, results.path()).replace(u"OUT"_s, out.path());
    }
    QStringList Placed(QStringList arguments) const
    {
        for (QString &argument : arguments)
            argument = Placed(argument);
        return arguments;
    }
};

} // namespace

class CheckProcessSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void exitStatus_data();
    void exitStatus();
    void commandLine_data();
    void commandLine();
    void reportEndsWithItsVerdict();
    void emptyBoxNamed();
    void emptyBoxListCapped();
    void wholeReportAsDocumented();
    void reportNamesTheEncoding_data();
    void reportNamesTheEncoding();
    void readsQueryTxtInTheCurrentFolder_data();
    void readsQueryTxtInTheCurrentFolder();
    void lookAlikesAreNamed_data();
    void lookAlikesAreNamed();
    void documentNeedsAttention_data();
    void documentNeedsAttention();
    void answerKey();
    void help();
    void classTable_data();
    void classTable();
    void classTableRefused_data();
    void classTableRefused();
    void fileUnchanged_data();
    void fileUnchanged();
    void hostileNamesPrintedSafely_data();
    void hostileNamesPrintedSafely();
    void directionControlsNamed();
    void damagedUtf16Named_data();
    void damagedUtf16Named();
#ifndef Q_OS_WIN
    void folderLookedInIsNamed();
#endif
};

void CheckProcessSuite::exitStatus_data()
{
    QTest::addColumn<QStringList>("arguments");   // "FILE" is the question file with `bytes`
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("errorText");          // says something on standard error

    const QByteArray sample = ReadAll(QStringLiteral(SAMPLE_QUESTION_FILE));
    QTest::newRow("sample: ready, one note") << QStringList{"FILE"} << sample << 0 << false;
    QTest::newRow("answer key of the sample") << QStringList{"--list", "FILE"} << sample << 0 << false;
    QTest::newRow("an emoji: ready, a note") << QStringList{"FILE"} << EmojiSample() << 0 << false;
    QTest::newRow("a fault needs attention") << QStringList{"FILE"} << FaultySample() << 1 << false;
    QTest::newRow("DOS text needs attention") << QStringList{"FILE"} << ReadAll(DOS_QUESTION_FILE) << 1 << false;
    QTest::newRow("answer key of a faulty file") << QStringList{"--list", "FILE"} << FaultySample() << 1 << false;
    QTest::newRow("empty file") << QStringList{"FILE"} << QByteArray() << 1 << false;
    QTest::newRow("no such file") << QStringList{"absent.txt"} << QByteArray() << 2 << true;
    // A folder given alone is a folder of results; the file in it is none.
    QTest::newRow("a folder") << QStringList{"."} << QByteArray() << 1 << false;
    QTest::newRow("unknown option") << QStringList{"--lsit", "FILE"} << sample << 2 << true;
    QTest::newRow("two files") << QStringList{"FILE", "FILE"} << sample << 2 << true;
    // The file is "-Query.txt" in the current folder.
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "-Query.txt"} << sample << 0 << false;
    QTest::newRow("a file named like an option, without --")
        << QStringList{"-Query.txt"} << sample << 2 << true;
}

void CheckProcessSuite::exitStatus()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(bool, errorText);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"-Query.txt"_s);
    QVERIFY(WriteFixture(path, bytes));
    arguments.replaceInStrings(u"FILE"_s, path);

    const Run run = RunChecker(arguments, dir.path());
    QCOMPARE(run.status, status);
    QCOMPARE(!run.err.isEmpty(), errorText);
    QCOMPARE(run.out.isEmpty(), errorText);
}

void CheckProcessSuite::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");   // "FILE" is the UTF-8 sample, in the current folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");             // how standard output begins; empty: nothing there
    QTest::addColumn<QString>("err");             // what standard error says, whole; empty: nothing
    QTest::addColumn<QString>("errPart");         // or a part of it, beside the system's reason

    const QString help = u"Использование: testirovanie-check [ФАЙЛ]\n"_s;
    const QString key = u"Вопрос 1: «Какая река самая длинная в Европе?»\n"_s;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << help << QString() << QString();
    QTest::newRow("help after a file") << QStringList{"FILE", "--help"} << 0 << help << QString() << QString();
    QTest::newRow("--list after the file") << QStringList{"FILE", "--list"} << 0 << key << QString() << QString();
    QTest::newRow("--list twice") << QStringList{"--list", "--list", "FILE"} << 0 << key << QString() << QString();
    QTest::newRow("an unknown option, named")
        << QStringList{"FILE", "--lsit"} << 2 << QString()
        << u"testirovanie-check: неизвестный параметр «--lsit». Справка: testirovanie-check --help\n"_s << QString();
    QTest::newRow("an unknown option before help")
        << QStringList{"-x", "--help"} << 2 << QString()
        << u"testirovanie-check: неизвестный параметр «-x». Справка: testirovanie-check --help\n"_s << QString();
    QTest::newRow("a second file, named")
        << QStringList{"FILE", "--list", "второй.txt"} << 2 << QString()
        << u"testirovanie-check: лишний аргумент «второй.txt»: проверяется один файл. Справка: testirovanie-check --help\n"_s << QString();
    // After "--" an option's name is a file's, here one that is not there.
    QTest::newRow("--list after --") << QStringList{"--", "--list"} << 2 << QString() << QString() << u"\n«--list»: "_s;
    QTest::newRow("--help after --") << QStringList{"--", "--help"} << 2 << QString() << QString() << u"\n«--help»: "_s;
    QTest::newRow("a lone dash is a file") << QStringList{"-"} << 2 << QString() << QString() << u"\n«-»: "_s;
}

void CheckProcessSuite::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, errPart);

    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    QVERIFY(WriteFixture(path, ReadAll(QStringLiteral(UTF8_SAMPLE_QUESTION_FILE))));
    arguments.replaceInStrings(u"FILE"_s, path);
    const Run run = RunChecker(arguments, dir.path());
    QCOMPARE(run.status, status);
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
    if (errPart.isEmpty())
        QCOMPARE(run.err, err);
    else
        QVERIFY2(run.err.contains(errPart), qPrintable(run.err));
}

void CheckProcessSuite::reportEndsWithItsVerdict()
{
    // The report ends with the verdict on exactly what the core finds.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    QVERIFY(WriteFixture(path, FaultySample()));
    QuestionTable table;
    ReadingFacts facts;
    QCOMPARE(LoadQuestions(table, path, &facts).status, LoadResult::Status::Loaded);

    const Run run = RunChecker({path});
    QCOMPARE(run.status, 1);
    QCOMPARE(LastLine(run.out), VerdictText(CheckQuestionFile(table, facts)));
    QVERIFY2(run.out.contains(u"строка 2:"_s), qPrintable(run.out));
}

void CheckProcessSuite::emptyBoxNamed()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    QVERIFY(WriteFixture(path, EmojiSample()));
    const Run run = RunChecker({path});
    QCOMPARE(run.status, 0);
    const QString note = u"строка 1: знак «\U0001F44D» (U+1F44D) будет показан пустым квадратиком: "
                         "его нет ни в одном шрифте окна на этом компьютере (примечание)."_s;
    QVERIFY2(run.out.contains(note), qPrintable(run.out));
    QVERIFY2(run.out.indexOf(note) > run.out.indexOf(u"Вопрос 1"_s, 0, Qt::CaseInsensitive), qPrintable(run.out));
}

void CheckProcessSuite::emptyBoxListCapped()
{
    // Thirty characters that no face has (plane 5 holds none yet): a dozen
    // named, then how many more, as the report's other lists stop.
    QByteArray line("-");
    for (char32_t code = 0x50000; code < 0x50000 + 30; ++code)
        line += QString::fromUcs4(&code, 1).toUtf8();
    QByteArray bytes = ReadAll(QStringLiteral(UTF8_SAMPLE_QUESTION_FILE));
    QList<QByteArray> lines = bytes.split('\n');
    lines[4] = line;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    QVERIFY(WriteFixture(path, lines.join('\n')));

    const Run run = RunChecker({path});
    QCOMPARE(run.status, 0);
    const QStringList said = run.out.split(u'\n').filter(u"  строка 5: "_s);
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().count(u"будет показан пустым квадратиком"_s), 12);
    const QString twelfth = u"знак U+5000B будет показан пустым квадратиком; и ещё 18 знаков: их нет ни в одном шрифте"_s;
    QVERIFY2(said.first().contains(twelfth), qPrintable(said.first()));
}

void CheckProcessSuite::wholeReportAsDocumented()
{
    // docs/checker-report.md is one report in a text block, written by
    // scripts/checker-report.sh: the page may show no word that the checker
    // no longer prints, nor miss one that it does.
    const QString page = QString::fromUtf8(ReadAll(QStringLiteral(CHECKER_REPORT_PAGE)));
    const QString opening = u"\n```text\n"_s;
    const QString closing = u"```\n"_s;
    const qsizetype start = page.indexOf(opening);
    QVERIFY2(start >= 0 && page.endsWith(u'\n' + closing), "docs/checker-report.md holds no report block");
    const QString documented = page.mid(start + opening.size()).chopped(closing.size());

    QTemporaryDir dir;
    QVERIFY(WriteFixture(dir.filePath(u"Query.txt"_s), ReadAll(QStringLiteral(CHECKER_REPORT_QUERY))));
    const Run run = RunChecker({}, dir.path());
    QCOMPARE(run.status, 1);
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    // Line by line, so that a failure names the first line that differs.
    QCOMPARE(run.out.split(u'\n'), documented.split(u'\n'));
}

void CheckProcessSuite::reportNamesTheEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encodingLine");   // the report's second line

    const QByteArray utf8 = ReadAll(UTF8_SAMPLE_QUESTION_FILE);
    QTest::newRow("Windows-1251") << ReadAll(SAMPLE_QUESTION_FILE) << u"Кодировка: Windows-1251 (строка 1 — не UTF-8)."_s;
    QTest::newRow("UTF-8") << utf8 << u"Кодировка: UTF-8, без метки порядка байтов."_s;
    QTest::newRow("UTF-16 LE")
        << Utf16Le(QString::fromUtf8(utf8)) << u"Кодировка: UTF-16 LE (с меткой порядка байтов)."_s;
    QTest::newRow("UTF-16 BE")
        << Utf16Be(QString::fromUtf8(utf8)) << u"Кодировка: UTF-16 BE (с меткой порядка байтов)."_s;
}

void CheckProcessSuite::reportNamesTheEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encodingLine);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    QVERIFY(WriteFixture(path, bytes));

    const Run run = RunChecker({path});
    QCOMPARE(run.status, 0);   // the sample in any of them is ready
    QCOMPARE(run.out.split(u'\n').value(1), encodingLine);
}

void CheckProcessSuite::readsQueryTxtInTheCurrentFolder_data()
{
    QTest::addColumn<QString>("name");   // of the one file in the folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("hint");   // the end of the second line of the message

    QTest::newRow("Query.txt there") << u"Query.txt"_s << 1 << QString();
    QTest::newRow("no Query.txt") << QString() << 2 << u"."_s;
    QTest::newRow("only Query.txt.txt")
        << u"Query.txt.txt"_s << 2 << u"; там есть файл «Query.txt.txt» — переименуйте его в «Query.txt»."_s;
}

void CheckProcessSuite::readsQueryTxtInTheCurrentFolder()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(QString, hint);
    QTemporaryDir dir;
    if (!name.isEmpty())
        QVERIFY(WriteFixture(dir.filePath(name), FaultySample()));

    const Run run = RunChecker({}, dir.path());
    QCOMPARE(run.status, status);
    if (status == 2) {
        // The program's own box, line for line, then the system's reason.
        const QStringList lines = run.err.split(u'\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0) + u'\n' + lines.at(1),
                 NoQuestionFileSaid(u"Query.txt"_s, QDir::toNativeSeparators(dir.path())) + hint);
        QVERIFY2(lines.at(2).startsWith(u"«Query.txt»: "_s), qPrintable(run.err));
    }
}

void CheckProcessSuite::lookAlikesAreNamed_data()
{
    QTest::addColumn<int>("lookAlike");   // from LookAlikes()

    const QList<LookAlike> lookAlikes = LookAlikes();
    for (int i = 0; i < lookAlikes.size(); ++i)
        QTest::newRow(lookAlikes[i].row) << i;
}

void CheckProcessSuite::lookAlikesAreNamed()
{
    QFETCH(int, lookAlike);
    const LookAlike present = LookAlikes().at(lookAlike);
    QTemporaryDir dir;
    QVERIFY(WriteFixture(dir.filePath(present.name), present.bytes));

    const Run run = RunChecker({}, dir.path());
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    // The program's own box, then the system's reason.
    const QString box = MissingWith(present, QDir::toNativeSeparators(dir.path()));
    QVERIFY2(run.err.startsWith(box + u"\n«Query.txt»: "_s), qPrintable(run.err));
}

void CheckProcessSuite::documentNeedsAttention_data()
{
    QTest::addColumn<int>("document");   // from DocumentsAsQuestions()

    const QList<DocumentAsQuestions> documents = DocumentsAsQuestions();
    for (int i = 0; i < documents.size(); ++i)
        QTest::newRow(documents[i].row) << i;
}

void CheckProcessSuite::documentNeedsAttention()
{
    QFETCH(int, document);
    const DocumentAsQuestions named = DocumentsAsQuestions().at(document);
    QTemporaryDir dir;
    QVERIFY(WriteFixture(dir.filePath(u"Query.txt"_s), named.bytes));

    const Run run = RunChecker({}, dir.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(run.out, NotTextMessage(named, QDir::toNativeSeparators(dir.path())) + u'\n');
    QVERIFY(run.err.isEmpty());
}

void CheckProcessSuite::answerKey()
{
    const Run run = RunChecker({u"--list"_s, QStringLiteral(UTF8_SAMPLE_QUESTION_FILE)});
    QCOMPARE(run.status, 0);
    const QStringList blocks = run.out.trimmed().split(u"\n\n"_s);
    QCOMPARE(blocks.size(), kQuestionCount);
    QCOMPARE(blocks.first(), u"Вопрос 1: «Какая река самая длинная в Европе?»\n"
                             "  верно:    «Волга»\n"
                             "  неверно:  «Дунай»\n"
                             "  неверно:  «Днепр»\n"
                             "  неверно:  «Рейн»"_s);
    for (int q = 1; q <= kQuestionCount; ++q) {
        const QStringList lines = blocks.at(q - 1).split(u'\n');
        QCOMPARE(lines.size(), kLinesPerQuestion);
        QVERIFY2(lines.first().startsWith(u"Вопрос %1: «"_s.arg(q)), qPrintable(lines.first()));
        QCOMPARE(int(lines.filter(u"  верно:"_s).size()), q == 8 ? 2 : 1);
    }
}

void CheckProcessSuite::help()
{
    const Run run = RunChecker({u"--help"_s});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.out.startsWith(u"Использование: testirovanie-check [ФАЙЛ]"_s), qPrintable(run.out));
    for (const QString &option : {u"--list"_s, u"--results ПАПКА"_s, u"--csv ТАБЛИЦА"_s, u"--help"_s, u"Код выхода"_s})
        QVERIFY2(run.out.contains(option), qPrintable(option));
}

void CheckProcessSuite::fileUnchanged_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("report") << QStringList{};
    QTest::newRow("answer key") << QStringList{u"--list"_s};
}

void CheckProcessSuite::fileUnchanged()
{
    QFETCH(QStringList, options);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    const QByteArray bytes = FaultySample() + "\r\n\x1a";
    QVERIFY(WriteFixture(path, bytes));
    // Writable, as an author's file is: only the checker keeps it as it was.
    // Dated well in the past, so that a write now shows in the time even when
    // it puts back the same bytes, whatever the file system's resolution.
    const QDateTime modified(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    QVERIFY(QFileInfo(path).isWritable());
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), modified);
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);

    const Run run = RunChecker(options + QStringList{path}, dir.path());
    QCOMPARE(run.status, 1);
    QCOMPARE(ReadAll(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified().toUTC(), modified);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
}

void CheckProcessSuite::hostileNamesPrintedSafely_data()
{
    QStringList messages{u"missing"_s, u"unknown option"_s, u"extra argument"_s};
#ifndef Q_OS_WIN
    messages << u"report"_s;   // of a file whose name Windows would refuse
#endif
    AddNamingRows(WithNamesOnDisk(messages), TerminalEscapes());
}

void CheckProcessSuite::hostileNamesPrintedSafely()
{
    QFETCH(QString, message);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    std::optional<QStringList> arguments =
        message == u"unknown option" ? QStringList{u"--"_s + name}
                                     : NamingArguments(message, name, QDir(dir.path()), ReadAll(UTF8_SAMPLE_QUESTION_FILE));
    QVERIFY(arguments);

    const Run run = RunChecker(*arguments, dir.path());
    QCOMPARE(run.status, message == u"report" ? 0 : message == u"document" ? 1 : 2);
    const QString said = run.out + run.err;
    QVERIFY2(said.contains(shown), qPrintable(said));
    QVERIFY2(!HoldsRawControl(said), qPrintable(said));
}

void CheckProcessSuite::directionControlsNamed()
{
    // The right answer and a wrong one drawn alike: «12», «12», «7», «7».
    QByteArray bytes = ReadAll(QStringLiteral(UTF8_SAMPLE_QUESTION_FILE));
    QList<QByteArray> lines = bytes.split('\n');
    lines[1] = "+\xE2\x80\xAE" "21";
    lines[2] = "-12";
    lines[3] = "-\xE2\x80\xAE" "7";
    lines[4] = "-7";
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    QVERIFY(WriteFixture(path, lines.join('\n')));

    const Run report = RunChecker({path});
    QCOMPARE(report.status, 1);
    QVERIFY2(report.out.contains(u"строка 2: знак направления письма U+202E переставляет то, что показано: "
                                 "окно покажет «12», а написано «21». Уберите его."_s),
             qPrintable(report.out));
    QVERIFY2(report.out.contains(u"строка 4: знак направления письма U+202E"_s), qPrintable(report.out));

    const Run key = RunChecker({u"--list"_s, path});
    QCOMPARE(key.status, 1);
    QVERIFY2(key.out.startsWith(u"Вопрос 1: «Какая река самая длинная в Европе?»\n"
                                "  верно:    «12»\n"
                                "  неверно:  «12»\n"
                                "  неверно:  «7»\n"
                                "  неверно:  «7»\n"_s),
             qPrintable(key.out));
}

#ifndef Q_OS_WIN
void CheckProcessSuite::folderLookedInIsNamed()
{
    // lnk leads to elsewhere/inner: lnk/.. is elsewhere, not the folder
    // that holds the link, where another Query.txt lies.
    QTemporaryDir dir;
    const QDir root(dir.path());
    QVERIFY(root.mkpath(u"cwd"_s) && root.mkpath(u"elsewhere/inner"_s));
    QVERIFY(QFile::link(u"../elsewhere/inner"_s, dir.filePath(u"cwd/lnk"_s)));
    QVERIFY(WriteFixture(dir.filePath(u"cwd/Query.txt"_s), FaultySample()));

    const Run run = RunChecker({u"lnk/../Query.txt"_s}, dir.filePath(u"cwd"_s));
    QCOMPARE(run.status, 2);
    const QString elsewhere = QFileInfo(dir.filePath(u"elsewhere"_s)).canonicalFilePath();
    QCOMPARE(run.err.split(u'\n').value(1), u"Файл «Query.txt» искали в папке «%1»."_s.arg(elsewhere));
}
#endif

void CheckProcessSuite::damagedUtf16Named_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encodingLine");
    QTest::addColumn<QList<int>>("damagedLines");

    // The UTF-8 sample as Notepad saves it as "Unicode": CR LF, UTF-16 LE.
    const QString sample = QString::fromUtf8(ReadAll(UTF8_SAMPLE_QUESTION_FILE)).replace(u"\n"_s, u"\r\n"_s);
    const QByteArray le = Utf16Le(sample);
    const QByteArray be = Utf16Be(sample);
    // Line 2 starts after line 1 and its CR LF; its second unit is a letter.
    const qsizetype line2 = 2 + 2 * (sample.indexOf(u'\n') + 1);
    const QString said = u"Кодировка: UTF-16 %1 (с меткой порядка байтов), но файл повреждён: вместо испорченных "
                         "байтов знак «\uFFFD» (U+FFFD) %2."_s;
    QTest::newRow("odd count") << le.chopped(2) + "\x0D" << said.arg(u"LE"_s, u"в строке 125"_s) << QList<int>{125};
    QTest::newRow("dropped byte") << QByteArray(le).remove(line2 + 3, 1) << said.arg(u"LE"_s, u"в строке 2"_s)
                                  << QList<int>{2};
    QTest::newRow("lone surrogate") << QByteArray(be).insert(line2 + 2, QByteArray("\xDC\x00", 2))
                                    << said.arg(u"BE"_s, u"в строке 2"_s) << QList<int>{2};
    QTest::newRow("high surrogate at the end") << le.chopped(4) + QByteArray("\x3D\xD8", 2)
                                               << said.arg(u"LE"_s, u"в строке 125"_s) << QList<int>{125};
    // Past the 125th line nothing is read: the file reads as a whole one.
    QTest::newRow("125 whole lines and an odd byte")
        << le + "x" << u"Кодировка: UTF-16 LE (с меткой порядка байтов)."_s << QList<int>{};
}

void CheckProcessSuite::damagedUtf16Named()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encodingLine);
    QFETCH(QList<int>, damagedLines);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"Query.txt"_s);
    QVERIFY(WriteFixture(path, bytes));

    const Run run = RunChecker({path});
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QCOMPARE(run.status, damagedLines.isEmpty() ? 0 : 1);
    QCOMPARE(run.out.split(u'\n').value(1), encodingLine);
    for (int line : damagedLines)
        QVERIFY2(run.out.contains(u"  строка %1: испорчена:"_s.arg(line)), qPrintable(run.out));
}

void CheckProcessSuite::classTable_data()
{
    QTest::addColumn<QStringList>("arguments");   // RESULTS is the class's folder, OUT another
    QTest::addColumn<QString>("csv");             // the file the table goes to, if any

    QTest::newRow("--results") << QStringList{"--results", "RESULTS"} << QString();
    QTest::newRow("the folder alone, dropped onto the checker") << QStringList{"RESULTS"} << QString();
    QTest::newRow("--csv elsewhere")
        << QStringList{"--results", "RESULTS", "--csv", "OUT/класс.csv"} << u"OUT/класс.csv"_s;
    QTest::newRow("--csv first, the folder alone")
        << QStringList{"--csv", "OUT/класс.csv", "RESULTS"} << u"OUT/класс.csv"_s;
    QTest::newRow("--csv into the folder, as told")
        << QStringList{"--results", "RESULTS", "--csv", "RESULTS/8А.csv"} << u"RESULTS/8А.csv"_s;
}

// The table of the class, and nothing written but the CSV asked for.
void CheckProcessSuite::classTable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, csv);

    const ClassFolders folders;
    QVERIFY(folders.Written());
    const QTemporaryDir current;
    const QString results = folders.results.path();
    const QMap<QString, QByteArray> before = FolderContents(results);
    QStringList others;
    FolderProblem problem{};
    const ClassResults expected = GatherClassResults(*ReadResultFolder(results, &others, &problem), others);

    const Run run = RunChecker(folders.Placed(arguments), current.path());
    QCOMPARE(run.status, 1);   // the class of thirty has its remarks
    QVERIFY2(run.err.isEmpty(), qPrintable(run.err));
    QString table = ClassTableText(QDir::toNativeSeparators(results), expected);
    if (!csv.isEmpty())
        table += CsvWrittenText(QDir::toNativeSeparators(folders.Placed(csv)));
    QCOMPARE(run.out.split(u'\n'), table.split(u'\n'));

    QMap<QString, QByteArray> after = FolderContents(results);
    QMap<QString, QByteArray> written = FolderContents(folders.out.path());
    if (!csv.isEmpty()) {
        const QString name = QFileInfo(folders.Placed(csv)).fileName();
        QMap<QString, QByteArray> &where = csv.startsWith(u"OUT"_s) ? written : after;
        QVERIFY2(where.contains(name), qPrintable(name));
        QCOMPARE(where.take(name), ClassTableCsv(expected));
    }
    QCOMPARE(after, before);
    QVERIFY(written.isEmpty());
    QVERIFY(FolderContents(current.path()).isEmpty());
}

void CheckProcessSuite::classTableRefused_data()
{
    QTest::addColumn<QStringList>("arguments");   // RESULTS is the class's folder, OUT another
    QTest::addColumn<QString>("message");         // all that goes to standard error

    QTest::newRow("--csv without a folder")
        << QStringList{"--csv", "OUT/класс.csv"}
        << u"testirovanie-check: --csv записывает таблицу класса: укажите и папку с результатами (--results ПАПКА). Справка: testirovanie-check --help\n"_s;
    QTest::newRow("--results with no folder after it")
        << QStringList{"--results"}
        << u"testirovanie-check: после параметра «--results» не хватает его значения. Справка: testirovanie-check --help\n"_s;
    QTest::newRow("--results and --list")
        << QStringList{"--list", "--results", "RESULTS"}
        << u"testirovanie-check: таблица класса строится по папке с результатами, без файла с вопросами и без --list. Справка: testirovanie-check --help\n"_s;
    QTest::newRow("--results and a question file")
        << QStringList{"--results", "RESULTS", "OUT/Query.txt"}
        << u"testirovanie-check: таблица класса строится по папке с результатами, без файла с вопросами и без --list. Справка: testirovanie-check --help\n"_s;
    QTest::newRow("no such folder")
        << QStringList{"--results", "OUT/Результаты"} << u"Папки с результатами «OUT/Результаты» нет.\n"_s;
    QTest::newRow("a file, not a folder")
        << QStringList{"--results", "RESULTS/заметки.txt"}
        << u"«RESULTS/заметки.txt» — не папка: укажите папку с результатами.\n"_s;
    QTest::newRow("--csv over a student's result")
        << QStringList{"--results", "RESULTS", "--csv", "RESULTS/Юдин Марк, 8А — оценка 7.txt"}
        << u"Таблица не записана: «RESULTS/Юдин Марк, 8А — оценка 7.txt» — результат ученика, его нельзя заменить таблицей.\n"_s;
    QTest::newRow("--csv over a result cut short")
        << QStringList{"--results", "RESULTS", "--csv", "RESULTS/Гусев Олег, 8А — оценка 8.txt"}
        << u"Таблица не записана: «RESULTS/Гусев Олег, 8А — оценка 8.txt» — результат ученика, его нельзя заменить таблицей.\n"_s;
}

// Refused before anything is written, with the reason on standard error.
void CheckProcessSuite::classTableRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const ClassFolders folders;
    QVERIFY(folders.Written());
    const QMap<QString, QByteArray> before = FolderContents(folders.results.path());

    const Run run = RunChecker(folders.Placed(arguments), folders.out.path());
    QCOMPARE(run.status, 2);
    QCOMPARE(run.err, QDir::toNativeSeparators(folders.Placed(message)));
    QCOMPARE(FolderContents(folders.results.path()), before);
    QVERIFY(FolderContents(folders.out.path()).isEmpty());
}

QTEST_MAIN(CheckProcessSuite)
#include "tst_check_process.moc"
