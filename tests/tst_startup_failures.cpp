// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What the program does at its start, before any window is built: the
// command line read and the question file loaded, or the words and the
// status it ends with; and the box those words are said in.

#include "fixture_files.h"
#include "hostile_names.h"
#include "look_alikes.h"
#include "program_fonts.h"
#include "program_start.h"
#include "question_file_words.h"
#include "question_files.h"
#include "scratch_folder.h"
#include "start_message.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Calls PrepareStart with real files in a scratch folder and checks the decision it returns: run
// with the questions, run after a read error, or end with a refusal and a status. Every row gets a
// scratch folder of its own, which init builds and cleanup drops, and paths are put in native form
// before they are compared with a message. The last tests pass such words to ShowStartMessage,
// which blocks until its box is dismissed; a timer started beforehand therefore inspects the box
// and presses its button from inside that wait.
QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// A whole test whose every question tells the file it came from.
QByteArray QuestionsFrom(const QString &tellingLine)
{
    // Each record is the question line and four answers, the last of them "-нет", so the first
    // line tells which file was loaded and the last line tells that it was loaded to the end.
    return QuestionFile(RepeatedRecord({tellingLine, u"+да"_s, u"-нет"_s, u"-нет"_s, u"-нет"_s}));
}

// %1: the current folder.
const QString kMissingHere = NoQuestionFileSaid(u"Query.txt"_s, u"%1"_s) + u'.';

} // namespace

class StartupFailuresSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startArguments_data();
    void startArguments();
    void missingFileEndsWithoutTheWindow_data();
    void missingFileEndsWithoutTheWindow();
    void documentEndsWithoutTheWindow_data();
    void documentEndsWithoutTheWindow();
    void givenFileThatFailsIsNamed_data();
    void givenFileThatFailsIsNamed();
#ifdef Q_OS_LINUX
    // A file that opens and then fails to read: /proc has one, Windows none.
    void readErrorIsShownThenTheTestRuns();
#endif
    void startMessageBox_data();
    void startMessageBox();
    void hostileNamesReadAsWritten_data();
    void hostileNamesReadAsWritten();

private:
    // Optional because the suite object lives through all the tests, while the folder is to be
    // built and destroyed around each row.
    std::optional<ScratchFolder> scratch_;
};

void StartupFailuresSuite::init()
{
    scratch_.emplace();
    // A failure here makes Qt Test skip the test function, so no row writes its fixtures into some
    // other current folder.
    QVERIFY(scratch_->IsCurrent());
}

void StartupFailuresSuite::cleanup()
{
    scratch_.reset();
}

void StartupFailuresSuite::startArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("queryTxt");       // Query.txt, of its own questions, in the current folder
    QTest::addColumn<bool>("runs");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("said");        // the refusal's first line; %1: the current folder
    QTest::addColumn<QString>("firstLine");   // of the questions, when the test runs

    const QStringList none;
    QTest::newRow("none, Query.txt here") << none << true << true << 0 << QString() << u"из Query.txt"_s;
    QTest::newRow("a file, Query.txt here") << QStringList{u"given.txt"_s} << true << true << 0 << QString()
                                            << u"из given.txt"_s;
    QTest::newRow("a file after --") << QStringList{u"--"_s, u"-given.txt"_s} << false << true << 0 << QString()
                                     << u"из -given.txt"_s;
    QTest::newRow("none, and no Query.txt") << none << false << false << 1 << kMissingHere << QString();
    // Query.txt is present in this row and still not used: a file that was asked for and is
    // missing ends the program and does not fall back to the default name.
    QTest::newRow("a missing file") << QStringList{u"Нет такого.txt"_s} << true << false << 1
                                    << NoQuestionFileSaid(u"Нет такого.txt"_s, u"%1"_s) + u'.'
                                    << QString();
    QTest::newRow("a folder") << QStringList{u"Папка"_s} << true << false << 1
                              << NoQuestionFileSaid(u"Папка"_s, u"%1"_s) + u'.' << QString();
    QTest::newRow("two files") << QStringList{u"given.txt"_s, u"Query.txt"_s} << true << false << 1
                               << u"Лишний аргумент «Query.txt»: программа читает один файл с вопросами."_s
                               << QString();
    QTest::newRow("an unknown option") << QStringList{u"-x"_s} << true << false << 1
                                       << u"Неизвестный параметр «-x»."_s << QString();
    // Help ends the program as a refusal does, but with status 0.
    QTest::newRow("--help") << QStringList{u"--help"_s} << true << false << 0
                            << u"Использование: testirovanie [ФАЙЛ]"_s << QString();
}

void StartupFailuresSuite::startArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, queryTxt);
    QFETCH(bool, runs);
    QFETCH(int, exitStatus);
    QFETCH(QString, said);
    QFETCH(QString, firstLine);
    if (queryTxt)
        QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), QuestionsFrom(u"из Query.txt"_s)));
    // Both files are written for every row, whether it names them or not; their contents differ,
    // so the first line read proves which one was chosen.
    QVERIFY(WriteFixture(scratch_->FilePath(u"given.txt"_s), QuestionsFrom(u"из given.txt"_s)));
    QVERIFY(WriteFixture(scratch_->FilePath(u"-given.txt"_s), QuestionsFrom(u"из -given.txt"_s)));
    // mkdir returns false for a folder that exists already, so this line also relies on each row
    // starting in a fresh scratch folder.
    QVERIFY(QDir::current().mkdir(u"Папка"_s));

    const ProgramStart start = PrepareStart(arguments);
    QCOMPARE(start.Runs(), runs);
    QCOMPARE(start.exitStatus, exitStatus);
    // A file that is missing or refused is not a read error; the two kinds of words are kept apart
    // in the result.
    QVERIFY2(start.readError.isEmpty(), qPrintable(start.readError));
    if (runs) {
        QVERIFY2(start.refusal.isEmpty(), qPrintable(start.refusal));
        QCOMPARE(start.questions(1, 1), firstLine);
        // The last line of the last question, which shows that the table was filled to its end.
        QCOMPARE(start.questions(kQuestionCount, kLinesPerQuestion), u"-нет"_s);
    } else {
        // Takes as many lines of the refusal as the expected text has. Without a line break in it
        // the count is 0 and section 0 to 0 is the first line alone, which leaves the usage that
        // follows a wrong argument out of the comparison.
        QCOMPARE(start.refusal.section(u'\n', 0, said.count(u'\n')), said.arg(Native(QDir::currentPath())));
        QCOMPARE(start.questions(1, 1), QString());   // nothing was read
    }
}

void StartupFailuresSuite::missingFileEndsWithoutTheWindow_data()
{
    QTest::addColumn<int>("lookAlike");   // in the folder, from LookAlikes(); -1: none

    QTest::newRow("an empty folder") << -1;
    // Only the index goes into the table and the test method looks the record up again, so
    // LookAlikes() has to give the same order on every call.
    const QList<LookAlike> lookAlikes = LookAlikes();
    for (int i = 0; i < lookAlikes.size(); ++i)
        QTest::newRow(lookAlikes[i].row) << i;
}

void StartupFailuresSuite::missingFileEndsWithoutTheWindow()
{
    QFETCH(int, lookAlike);
    const QString folder = Native(QDir::currentPath());
    // The words for a folder with nothing like the file in it; a look-alike replaces them below
    // with the words that mention it.
    QString text = kMissingHere.arg(folder);
    if (lookAlike >= 0) {
        const LookAlike present = LookAlikes().at(lookAlike);
        QVERIFY(WriteFixture(scratch_->FilePath(present.name), present.bytes));
        text = MissingWith(present, folder);
    }
    // No arguments, so Query.txt in the current folder is what is looked for.
    const ProgramStart start = PrepareStart({});
    QVERIFY(!start.Runs());
    QCOMPARE(start.refusal, text);
    QCOMPARE(start.exitStatus, 1);
}

void StartupFailuresSuite::documentEndsWithoutTheWindow_data()
{
    QTest::addColumn<int>("document");   // from DocumentsAsQuestions()

    // As with the look-alikes, a row holds an index, and the list must come in the same order each
    // time.
    const QList<DocumentAsQuestions> documents = DocumentsAsQuestions();
    for (int i = 0; i < documents.size(); ++i)
        QTest::newRow(documents[i].row) << i;
}

void StartupFailuresSuite::documentEndsWithoutTheWindow()
{
    QFETCH(int, document);
    const DocumentAsQuestions named = DocumentsAsQuestions().at(document);
    QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), named.bytes));
    const ProgramStart start = PrepareStart({});
    QVERIFY(!start.Runs());
    QCOMPARE(start.refusal, NotTextMessage(named, Native(QDir::currentPath())));
    QCOMPARE(start.exitStatus, 1);
}

void StartupFailuresSuite::givenFileThatFailsIsNamed_data()
{
    QTest::addColumn<QString>("path");   // given, relative to the current folder
    QTest::addColumn<QByteArray>("bytes");   // of a file there; empty: a folder, or nothing with `folder` unset
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("docxBeside");   // the name of a DOCX beside it
    QTest::addColumn<QString>("said");   // %1: the folder the file is in

    // The folder of the path is created for this row as well, so what is missing is the file and
    // not the way to it.
    QTest::newRow("a missing file with a Cyrillic name and spaces")
        << u"Тесты 2026/Мой тест.txt"_s << QByteArray() << false << QString()
        << NoQuestionFileSaid(u"Мой тест.txt"_s, u"%1"_s) + u'.';
    QTest::newRow("a folder") << u"Тесты 2026/Мой тест"_s << QByteArray() << true << QString()
                              << NoQuestionFileSaid(u"Мой тест"_s, u"%1"_s) + u'.';
    // The look-alikes of the given name are looked at as Query.txt's are.
    QTest::newRow("missing, beside a DOCX of its name")
        << u"Тесты 2026/Мой тест.txt"_s << QByteArray() << false << u"Мой тест.txt.docx"_s
        << NoQuestionFileSaid(u"Мой тест.txt"_s, u"%1"_s) + u".\nФайл «Мой тест.txt.docx» — "_s
               + QString::fromUtf16(kWordDocumentWords) + u'\n' + SaveAsTextSaid(u"Мой тест.txt"_s);
    // Relies on the DOCX being the first entry of DocumentsAsQuestions(). For this file the name
    // advised for the text copy has .txt in place of .docx, while the missing file above keeps the
    // name that was given.
    DocumentAsQuestions docx = DocumentsAsQuestions().first();
    QTest::newRow("a DOCX") << u"Тесты 2026/Мой тест.docx"_s << docx.bytes << false << QString()
                            << NotPlainTextSaid(u"Мой тест.docx"_s, u"%1"_s) + QString::fromUtf16(kWordDocumentWords)
                                   + u'\n' + SaveAsTextSaid(u"Мой тест.txt"_s);
}

void StartupFailuresSuite::givenFileThatFailsIsNamed()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(QString, docxBeside);
    QFETCH(QString, said);
    // Made absolute so that its folder can be taken from it: the path "Тесты 2026/Мой тест.txt"
    // gives the current folder followed by "Тесты 2026", and that is the folder the message has to
    // name, not the current one.
    const QFileInfo given(QDir::current().absoluteFilePath(path));
    QVERIFY(QDir::current().mkpath(given.path()));
    // Puts a folder at the very path that is given as the question file.
    if (folder)
        QVERIFY(QDir::current().mkpath(path));
    if (!bytes.isEmpty())
        QVERIFY(WriteFixture(given.filePath(), bytes));
    // The bytes of a real document, since the message expected says what kind of file it is, which
    // its name alone would not prove.
    if (!docxBeside.isEmpty())
        QVERIFY(WriteFixture(given.dir().filePath(docxBeside), ReadAll(DocumentPath("document.docx"))));

    const ProgramStart start = PrepareStart({given.filePath()});
    QVERIFY(!start.Runs());
    QCOMPARE(start.refusal, said.arg(Native(given.path())));
    QCOMPARE(start.exitStatus, 1);
}

#ifdef Q_OS_LINUX
void StartupFailuresSuite::readErrorIsShownThenTheTestRuns()
{
    // Opens, then fails on the first read with an I/O error.
    QVERIFY(QFile::link(u"/proc/self/mem"_s, scratch_->FilePath(u"Query.txt"_s)));
    // A read error differs from a refusal: the start still runs with status 0, and the words go to
    // readError, to be shown ahead of the test.
    const ProgramStart start = PrepareStart({});
    QVERIFY(start.Runs());
    QCOMPARE(start.exitStatus, 0);
    const QString opening = u"Ошибка чтения файла «Query.txt»:\n"_s;
    QVERIFY2(start.readError.startsWith(opening), qPrintable(start.readError));
    // The reason comes from the system and its wording may vary, so only its presence is checked.
    QVERIFY2(start.readError.size() > opening.size(), "the system's reason is missing");
}
#endif

void StartupFailuresSuite::startMessageBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QMessageBox::Icon>("icon");

    // The icon tells the two cases apart: words that end the program have none, a read error after
    // which the test goes on is Critical.
    QTest::newRow("what ends the program") << kMissingHere.arg(u"/tmp"_s) << QMessageBox::NoIcon;
    QTest::newRow("a read error") << u"Ошибка чтения файла «Query.txt»:\nInput/output error"_s
                                  << QMessageBox::Critical;
}

void StartupFailuresSuite::startMessageBox()
{
    QFETCH(QString, text);
    QFETCH(QMessageBox::Icon, icon);
    // A failed check inside the timer's function leaves only that function, and it leaves early
    // when no box is up; this flag lets the test method notice a box that never came.
    bool seen = false;
    // Queued before the box exists and run by the box's own event loop. The captured locals are
    // still alive then, as ShowStartMessage has not returned.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = true;
        QCOMPARE(box->text(), text);
        QCOMPARE(box->windowTitle(), u"tst_startup_failures"_s);   // the executable's own name
        QCOMPARE(box->icon(), icon);
        QCOMPARE(box->standardButtons(), QMessageBox::Ok);
        QCOMPARE(box->buttons().size(), 1);
        // Reached only when the checks above passed; after a failed one the box stays open until
        // the five-second timer closes it.
        box->button(QMessageBox::Ok)->click();
    });
    // Captures nothing, since it can fire after this method has returned; with no modal widget
    // open it then does nothing.
    QTimer::singleShot(5000, [] {   // a stuck test, not a hang
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    ShowStartMessage(text, icon);   // returns once the box is dismissed
    QVERIFY(seen);
}

// The text of a box's label, as the accessibility tree gives it to a
// screen reader.
QString ReadAloud(QMessageBox &box)
{
    // QMessageBox gives the label of its text this object name. Should the label or its accessible
    // object not be found, the result is an empty string, and the caller's search for the name in
    // it fails.
    auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    QAccessibleInterface *read = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    return read ? read->text(QAccessible::Name) : QString();
}

void StartupFailuresSuite::hostileNamesReadAsWritten_data()
{
    // Every kind of message is paired with names of both sorts, those with terminal escapes and
    // those that look like markup.
    AddNamingRows(WithNamesOnDisk({u"missing"_s, u"extra argument"_s}), TerminalEscapes() + MarkupNames());
}

void StartupFailuresSuite::hostileNamesReadAsWritten()
{
    QFETCH(QString, message);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    const std::optional<QStringList> arguments = NamingArguments(message, name, QDir::current());
    // No arguments means the case could not be set up, which fails the row before anything is read
    // from the optional.
    QVERIFY(arguments);
    const ProgramStart start = PrepareStart(*arguments);
    // The words are in readError when the program goes on and in refusal when it ends; the same
    // choice sets the icon below.
    const QString text = start.Runs() ? start.readError : start.refusal;
    QVERIFY(!text.isEmpty());

    QString read;
    // Reads the box before pressing OK, while its label still exists. If no box is up, the text
    // stays empty and the check for the name fails.
    QTimer::singleShot(0, [&read] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            read = ReadAloud(*box);
            box->button(QMessageBox::Ok)->click();
        }
    });
    ShowStartMessage(text, start.Runs() ? QMessageBox::Critical : QMessageBox::NoIcon);
    QVERIFY2(read.contains(shown), qPrintable(read));
    // Finding the expected form is not enough: the text could hold it and a raw control character
    // elsewhere, so the whole of it is searched.
    QVERIFY2(!HoldsRawControl(read), qPrintable(read));
}

// Builds a QApplication, which the message boxes need.
QTEST_MAIN(StartupFailuresSuite)
#include "tst_startup_failures.moc"
