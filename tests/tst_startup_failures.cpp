// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What the window does when the question file fails it at start-up: the
// message boxes themselves, and whether the window ever reaches the screen.

#include "form11.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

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

class StartupFailuresTest : public QObject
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
    QTemporaryDir dir_;
    QString previousDir_;
};

void StartupFailuresTest::init()
{
    previousDir_ = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir_.path()));
}

void StartupFailuresTest::cleanup()
{
    for (const QString &name : QDir(dir_.path()).entryList(QDir::Files))
        QFile::remove(dir_.filePath(name));
    QDir::setCurrent(previousDir_);
}

void StartupFailuresTest::missingFileEndsWithoutTheWindow_data()
{
    QTest::addColumn<QString>("present");   // a file in the folder, or none
    QTest::addColumn<QString>("hint");      // how the second line ends

    QTest::newRow("an empty folder") << QString() << u"."_s;
    QTest::newRow("a file named Query.txt.txt")
        << u"Query.txt.txt"_s << u"; там есть файл «Query.txt.txt» — переименуйте его в «Query.txt»."_s;
}

void StartupFailuresTest::missingFileEndsWithoutTheWindow()
{
    QFETCH(QString, present);
    QFETCH(QString, hint);
    if (!present.isEmpty()) {
        QFile file(dir_.filePath(present));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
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
void StartupFailuresTest::readErrorIsShownThenTheTestRuns()
{
    // Opens, then fails on the first read with an I/O error.
    QVERIFY(QFile::link(u"/proc/self/mem"_s, dir_.filePath(u"Query.txt"_s)));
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

QTEST_MAIN(StartupFailuresTest)
#include "tst_startup_failures.moc"
