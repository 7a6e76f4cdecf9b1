// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The checker as its users run it: exit statuses, the answer key, its
// messages, and a question file left as it was.

#include "findings.h"
#include "load_questions.h"
#include "report_text.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "fixture_files.h"
#include "look_alikes.h"
#include "question_file_words.h"
#include "utf16_file.h"

using namespace Qt::StringLiterals;

namespace {

struct Run
{
    int status = -1;
    QString out;
    QString err;
};

Run RunChecker(const QStringList &arguments, const QString &workingDirectory = QString())
{
    QProcess process;
    process.setWorkingDirectory(workingDirectory.isEmpty() ? QDir::currentPath() : workingDirectory);
    process.start(QStringLiteral(CHECKER), arguments);
    Run run;
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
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

} // namespace

class CheckProcessSuite : public QObject
{
    Q_OBJECT

private slots:
    void exitStatus_data();
    void exitStatus();
    void reportEndsWithItsVerdict();
    void emptyBoxNamed();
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
    void fileUnchanged_data();
    void fileUnchanged();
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
    QTest::newRow("a folder") << QStringList{"."} << QByteArray() << 2 << true;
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
    for (const QString &option : {u"--list"_s, u"--help"_s, u"Код выхода"_s})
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

QTEST_MAIN(CheckProcessSuite)
#include "tst_check_process.moc"
