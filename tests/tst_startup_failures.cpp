// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What the window does when the question file fails it at start-up: the
// message boxes themselves, and whether the window ever reaches the screen.

#include "form11.h"
#include "fixture_files.h"
#include "scratch_folder.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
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
};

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
        box->button(QMessageBox::Ok)->click();
    });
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
#ifdef Q_OS_LINUX
    // A file that opens and then fails to read: /proc has one, Windows none.
    void readErrorIsShownThenTheTestRuns();
#endif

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
    QTest::addColumn<QString>("present");   // a file in the folder, or none
    QTest::addColumn<QString>("hint");      // how the second line ends

    QTest::newRow("an empty folder") << QString() << u"."_s;
    QTest::newRow("a file named Query.txt.txt")
        << u"Query.txt.txt"_s << u"; там есть файл «Query.txt.txt» — переименуйте его в «Query.txt»."_s;
}

void StartupFailuresSuite::missingFileEndsWithoutTheWindow()
{
    QFETCH(QString, present);
    QFETCH(QString, hint);
    if (!present.isEmpty())
        QVERIFY(WriteFixture(scratch_->FilePath(present), QByteArray()));
    TForm11 form;
    SeenBox box;
    AnswerNextBox(box, form);
    form.show();   // returns once the box is dismissed

    QVERIFY(box.seen);
    QCOMPARE(box.text, u"Нет файла с вопросами!\nФайл «Query.txt» искали в папке «"_s
                           + QDir::toNativeSeparators(QDir::currentPath()) + u"»"_s + hint);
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

QTEST_MAIN(StartupFailuresSuite)
#include "tst_startup_failures.moc"
