// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What the window does when the question file fails it at start-up: the
// message boxes themselves, and whether the window ever reaches the screen;
// and a question file given to the program in place of Query.txt.

#include "form11.h"
#include "start_arguments.h"
#include "start_message.h"
#include "fixture_files.h"
#include "look_alikes.h"
#include "scratch_folder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct SeenBox
{
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int buttonCount = 0;
    bool formOnScreen = true;
    bool formReadAsShowing = true;   // what a screen reader is told
    QString read;                    // the box's text as a screen reader reads it
};

// The text of the box's label, as the accessibility tree gives it.
QString ReadAloud(QMessageBox &box)
{
    auto *label = box.findChild<QLabel *>(u"qt_msgbox_label"_s);
    QAccessibleInterface *read = label ? QAccessible::queryAccessibleInterface(label) : nullptr;
    return read ? read->text(QAccessible::Name) : QString();
}

// Looks at the modal box as soon as it is up, then presses its OK button.
void AnswerNextBox(SeenBox &seen, TForm11 &form)
{
    QTimer::singleShot(0, [&seen, &form] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.seen = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.buttonCount = int(box->buttons().size());
        seen.formOnScreen = form.windowHandle() && form.windowHandle()->isVisible();
        seen.formReadAsShowing = !QAccessible::queryAccessibleInterface(&form)->state().invisible;
        seen.read = ReadAloud(*box);
        box->button(QMessageBox::Ok)->click();
    });
}

// Shows the window, which is to show nothing but a box saying `text`, and
// then end the program with the status of a failure.
void ExpectBoxThenEnd(TForm11 &form, const QString &text)
{
    SeenBox box;
    AnswerNextBox(box, form);
    form.show();   // returns once the box is dismissed

    QVERIFY(box.seen);
    QCOMPARE(box.text, text);
    QCOMPARE(box.title, u"tst_startup_failures"_s);   // the executable's own name
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::Ok);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY(!box.formOnScreen);
    QVERIFY(!box.formReadAsShowing);

    // The end is already asked for: the first turn of the event loop ends
    // the program, with the status of a failure.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });   // a stuck test, not a hang
    QCOMPARE(QCoreApplication::exec(), 1);
    QVERIFY(!form.windowHandle() || !form.windowHandle()->isVisible());
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

class StartupFailuresSuite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void missingFileEndsWithoutTheWindow_data();
    void missingFileEndsWithoutTheWindow();
    void documentEndsWithoutTheWindow_data();
    void documentEndsWithoutTheWindow();
    void givenFileIsTheQuestionFile_data();
    void givenFileIsTheQuestionFile();
    void givenFileThatFailsIsNamed_data();
    void givenFileThatFailsIsNamed();
#ifdef Q_OS_LINUX
    // A file that opens and then fails to read: /proc has one, Windows none.
    void readErrorIsShownThenTheTestRuns();
#endif
    void hostileNamesReadAsWritten_data();
    void hostileNamesReadAsWritten();

private:
    std::optional<ScratchFolder> scratch_;
};

void StartupFailuresSuite::init()
{
    scratch_.emplace();
    QVERIFY(scratch_->IsCurrent());
}

void StartupFailuresSuite::cleanup()
{
    scratch_.reset();
}

void StartupFailuresSuite::missingFileEndsWithoutTheWindow_data()
{
    QTest::addColumn<int>("lookAlike");   // in the folder, from LookAlikes(); -1: none

    QTest::newRow("an empty folder") << -1;
    const QList<LookAlike> lookAlikes = LookAlikes();
    for (int i = 0; i < lookAlikes.size(); ++i)
        QTest::newRow(lookAlikes[i].row) << i;
}

void StartupFailuresSuite::missingFileEndsWithoutTheWindow()
{
    QFETCH(int, lookAlike);
    const QString folder = Native(QDir::currentPath());
    QString text = u"Нет файла с вопросами!\nФайл «Query.txt» искали в папке «%1»."_s.arg(folder);
    if (lookAlike >= 0) {
        const LookAlike present = LookAlikes().at(lookAlike);
        QVERIFY(WriteFixture(scratch_->FilePath(present.name), present.bytes));
        text = MissingWith(present, folder);
    }
    TForm11 form;
    ExpectBoxThenEnd(form, text);
}

void StartupFailuresSuite::documentEndsWithoutTheWindow_data()
{
    QTest::addColumn<int>("document");   // from DocumentsAsQuestions()

    const QList<DocumentAsQuestions> documents = DocumentsAsQuestions();
    for (int i = 0; i < documents.size(); ++i)
        QTest::newRow(documents[i].row) << i;
}

void StartupFailuresSuite::documentEndsWithoutTheWindow()
{
    QFETCH(int, document);
    const DocumentAsQuestions named = DocumentsAsQuestions().at(document);
    QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), named.bytes));
    TForm11 form;
    ExpectBoxThenEnd(form, NotTextMessage(named, u"Query.txt"_s, Native(QDir::currentPath()), u"Query.txt"_s));
}

void StartupFailuresSuite::givenFileIsTheQuestionFile_data()
{
    QTest::addColumn<QString>("path");   // relative to the current folder

    QTest::newRow("a file") << u"test.txt"_s;
    QTest::newRow("a Cyrillic name with spaces, in a folder of its own") << u"Тесты 2026/Мой тест.txt"_s;
}

void StartupFailuresSuite::givenFileIsTheQuestionFile()
{
    QFETCH(QString, path);
    // Query.txt here would end the program at once: it must not be read.
    QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), ReadAll(DocumentPath("document.docx"))));
    QVERIFY(QDir::current().mkpath(QFileInfo(path).path()));
    QByteArray questions;
    for (int q = 1; q <= 25; ++q)
        questions += u"Вопрос из данного файла\n+да\n-нет\n-нет\n-нет\n"_s.toUtf8();
    QVERIFY(WriteFixture(scratch_->FilePath(path), questions));

    TForm11 form(RandomSource(1), QDir::current().absoluteFilePath(path));
    SeenBox box;
    AnswerNextBox(box, form);
    form.show();
    QVERIFY2(!box.seen, qPrintable(box.text));
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Label1->text(), u"Вопрос из данного файла"_s);
}

void StartupFailuresSuite::givenFileThatFailsIsNamed_data()
{
    QTest::addColumn<QString>("path");   // given, relative to the current folder
    QTest::addColumn<QByteArray>("bytes");   // of a file there; empty: a folder, or nothing with `folder` unset
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QString>("docxBeside");   // the name of a DOCX beside it
    QTest::addColumn<QString>("said");   // %1: the folder the file is in

    QTest::newRow("a missing file with a Cyrillic name and spaces")
        << u"Тесты 2026/Мой тест.txt"_s << QByteArray() << false << QString()
        << u"Нет файла с вопросами!\nФайл «Мой тест.txt» искали в папке «%1»."_s;
    QTest::newRow("a folder") << u"Тесты 2026/Мой тест"_s << QByteArray() << true << QString()
                              << u"Нет файла с вопросами!\nФайл «Мой тест» искали в папке «%1»."_s;
    // The look-alikes of the given name are looked at as Query.txt's are.
    QTest::newRow("missing, beside a DOCX of its name")
        << u"Тесты 2026/Мой тест.txt"_s << QByteArray() << false << u"Мой тест.txt.docx"_s
        << u"Нет файла с вопросами!\nФайл «Мой тест.txt» искали в папке «%1».\nФайл «Мой тест.txt.docx» — "_s
               + DocumentWords("DOCX или ODT") + u'\n' + SaveAsTextWords(u"Мой тест.txt"_s);
    DocumentAsQuestions docx = DocumentsAsQuestions().first();
    QTest::newRow("a DOCX") << u"Тесты 2026/Мой тест.docx"_s << docx.bytes << false << QString()
                            << NotTextMessage(docx, u"Мой тест.docx"_s, u"%1"_s, u"Мой тест.txt"_s);
}

void StartupFailuresSuite::givenFileThatFailsIsNamed()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, folder);
    QFETCH(QString, docxBeside);
    QFETCH(QString, said);
    const QFileInfo given(QDir::current().absoluteFilePath(path));
    QVERIFY(QDir::current().mkpath(given.path()));
    if (folder)
        QVERIFY(QDir::current().mkpath(path));
    if (!bytes.isEmpty())
        QVERIFY(WriteFixture(given.filePath(), bytes));
    if (!docxBeside.isEmpty())
        QVERIFY(WriteFixture(given.dir().filePath(docxBeside), ReadAll(DocumentPath("document.docx"))));

    TForm11 form(RandomSource(), given.filePath());
    ExpectBoxThenEnd(form, said.arg(Native(given.path())));
}

#ifdef Q_OS_LINUX
void StartupFailuresSuite::readErrorIsShownThenTheTestRuns()
{
    // Opens, then fails on the first read with an I/O error.
    QVERIFY(QFile::link(u"/proc/self/mem"_s, scratch_->FilePath(u"Query.txt"_s)));
    TForm11 form;
    SeenBox box;
    AnswerNextBox(box, form);
    form.show();

    QVERIFY(box.seen);
    QCOMPARE(box.title, u"tst_startup_failures"_s);
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttonCount, 1);
    QVERIFY2(box.text.startsWith(u"Ошибка чтения файла «Query.txt»"_s), qPrintable(box.text));
    QVERIFY2(box.text.size() > u"Ошибка чтения файла «Query.txt»:\n"_s.size(),
             "the system's reason is missing");
    QVERIFY(!box.formOnScreen);   // the box comes before the window

    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Flow().StepCount(), 1);
    QVERIFY(form.RadioButton1->isVisible());
}
#endif

void StartupFailuresSuite::hostileNamesReadAsWritten_data()
{
    QTest::addColumn<QString>("box");     // which message names the file
    QTest::addColumn<QString>("name");    // a name without dots, as its maker chose it
    QTest::addColumn<QString>("shown");   // what a reader is to see of it

    const QList<std::pair<const char *, std::pair<QString, QString>>> names = {
        {"an OSC title", {u"Тест\x1b]0;PWNED\x07"_s, u"Тест␛]0;PWNED␇"_s}},
        {"OSC 52", {u"\x1b]52;c;SGVsbG8=\x07Тест"_s, u"␛]52;c;SGVsbG8=␇Тест"_s}},
        {"a screen clear", {u"Тест\x1b[2J"_s, u"Тест␛[2J"_s}},
        {"a C1 CSI", {u"Тест\u009b2J"_s, u"Тест\uFFFD2J"_s}},
        {"markup", {u"<i>Тест &lt;8А&gt;"_s, u"<i>Тест &lt;8А&gt;"_s}},
        {"a picture", {u"<img src=x>Тест"_s, u"<img src=x>Тест"_s}},
    };
    // Windows takes none of these signs in a file's name: there a name
    // can only be given, missing, or refused.
    QStringList boxes{u"missing"_s, u"refused"_s};
#ifndef Q_OS_WIN
    boxes << u"look-alike"_s << u"folder"_s << u"document"_s;
#endif
#ifdef Q_OS_LINUX
    boxes << u"read error"_s;
#endif
    for (const QString &box : boxes) {
        for (const auto &[row, name] : names)
            QTest::addRow("%s: %s", qPrintable(box), row) << box << name.first << name.second;
    }
}

void StartupFailuresSuite::hostileNamesReadAsWritten()
{
    QFETCH(QString, box);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    SeenBox seen;
    TForm11 *form = nullptr;
    std::optional<TForm11> window;
    const QString file = name + u".txt"_s;
    if (box == u"refused") {
        QTimer::singleShot(0, [&seen] {
            auto *shownBox = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!shownBox)
                return;
            seen.seen = true;
            seen.read = ReadAloud(*shownBox);
            shownBox->button(QMessageBox::Ok)->click();
        });
        ShowStartMessage(ReadStartArguments({u"Query.txt"_s, file}).message);
    } else {
        QString given = file;
        if (box == u"look-alike") {
            QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt."_s + name), "Вопрос\n+да\n"));
            given = u"Query.txt"_s;
        } else if (box == u"folder") {
            QVERIFY(QDir::current().mkdir(name));
            given = name + u"/Query.txt"_s;
        } else if (box == u"document") {
            QVERIFY(WriteFixture(scratch_->FilePath(file), ReadAll(DocumentPath("document.docx"))));
        } else if (box == u"read error") {
            QVERIFY(QFile::link(u"/proc/self/mem"_s, scratch_->FilePath(file)));
        }
        window.emplace(RandomSource(), given);
        form = &*window;
        AnswerNextBox(seen, *form);
        form->show();
        if (box != u"read error") {
            // The end asked for by the box, before the next row's box.
            QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
            QCOMPARE(QCoreApplication::exec(), 1);
        }
    }
    QVERIFY(seen.seen);
    QVERIFY2(seen.read.contains(shown), qPrintable(seen.read));
    for (const QChar c : seen.read)
        QVERIFY2(c == u'\n' || (c >= u' ' && (c < u'\x7f' || c >= u'\xa0')), qPrintable(seen.read));
}

QTEST_MAIN(StartupFailuresSuite)
#include "tst_startup_failures.moc"
