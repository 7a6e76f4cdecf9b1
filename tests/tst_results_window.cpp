// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window where the teacher asked for results: the name and class on
// the start screen, the start only with a name, the result saved, and a
// folder that will not take it said on the screen.

#include "fixture_files.h"
#include "form11.h"
#include "form11_places.h"
#include "question_files.h"
#include "questions_here.h"
#include "result_keeping.h"
#include "result_messages.h"
#include "results_panel.h"
#include "scratch_folder.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Question q reads "Q<q>"; its answer "A<q>" is the correct one.
QByteArray FixtureFile()
{
    return QuestionFile(NumberedQuestions());
}

QString AccessibleText(QWidget *widget, QAccessible::Text text)
{
    // The interface belongs to Qt's accessibility cache and is not deleted here. The widget must
    // be one that Qt has an interface for.
    return QAccessible::queryAccessibleInterface(widget)->text(text);
}

// Tried again at once, so that a refusal is told without waiting.
constexpr ResultSaving::Patience kQuick{3, std::chrono::milliseconds(1)};

// Typed key by key, as QTest::keyClicks does for Latin letters only.
void Type(QWidget *field, const QString &text)
{
    // The text goes with the event while the key stays unknown, so the field takes the letter
    // whatever the keyboard layout. An empty text sends nothing.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

// Drives the real window through its widgets, with a fresh scratch folder, question file and
// results folder for every test and data row. Window() must come before Fields() or
// TypeNameAndStart(), which reach into form_; folderRefusing() may build the form itself instead,
// to remove the folder at a chosen moment. What is expected is read from the widgets, from
// form.Flow() and from the folder on disk.
class ResultsWindowSuite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void fieldsOnTheStartScreen();
    void startOnlyWithAName_data();
    void startOnlyWithAName();
    void wholeTestSaved();
    void folderRefusing_data();
    void folderRefusing();

private:
    // The window on the questions here, keeping results in «Результаты»,
    // shown and active.
    TForm11 &Window();
    // Needs a form that keeps results: both form_ and Results() are followed without a check.
    const ResultFields &Fields() { return form_->Results()->Fields(); }
    void TypeNameAndStart(const QString &name, const QString &schoolClass);

    std::optional<ScratchFolder> scratch_;
    // Only the path: the folder itself may have been removed by a test.
    QString folder_;
    std::optional<TForm11> form_;
};

void ResultsWindowSuite::init()
{
    scratch_.emplace();
    // The question file is asked for by its bare name, so the scratch folder must be the current
    // one.
    QVERIFY(scratch_->IsCurrent());
    QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), FixtureFile()));
    folder_ = scratch_->FilePath(u"Результаты"_s);
    // Made before any form, since it is this folder that asks for results to be kept.
    QVERIFY(QDir().mkdir(folder_));
}

void ResultsWindowSuite::cleanup()
{
    // The form goes first, while the folder it works with is still there.
    form_.reset();
    scratch_.reset();
}

TForm11 &ResultsWindowSuite::Window()
{
    const std::optional<ResultKeeping> keeping = ResultKeepingFor(u"Query.txt"_s);
    // A fixed seed, so that every run meets the questions in the same order.
    form_.emplace(QuestionsHere(), RandomSource(5));
    // Before show(), so that the first screen already has the fields and any note about the
    // folder.
    if (keeping)
        form_->KeepResults(*keeping, kQuick);
    form_->show();
    QApplication::setActiveWindow(&*form_);
    // Without an active window focusWidget() is null and the focus checks mean nothing. qFail is
    // called directly because QVERIFY returns without a value, which a function returning a
    // reference cannot do.
    if (!QTest::qWaitForWindowActive(&*form_))
        QTest::qFail("the window never became active", __FILE__, __LINE__);
    return *form_;
}

void ResultsWindowSuite::TypeNameAndStart(const QString &name, const QString &schoolClass)
{
    Type(Fields().NameEdit, name);
    QTest::keyClick(Fields().NameEdit, Qt::Key_Tab);
    Type(Fields().ClassEdit, schoolClass);
    // Return in the class field starts the test. Nothing is checked here; callers look at
    // StepCount() afterwards.
    QTest::keyClick(Fields().ClassEdit, Qt::Key_Return);
}

void ResultsWindowSuite::fieldsOnTheStartScreen()
{
    TForm11 &form = Window();
    // Checked before Fields(), which follows this pointer.
    QVERIFY(form.Results());
    const ResultFields &f = Fields();
    for (QWidget *control : std::initializer_list<QWidget *>{f.NameLabel, f.NameEdit, f.ClassLabel, f.ClassEdit})
        QVERIFY2(control->isVisible(), qPrintable(control->metaObject()->className()));
    QCOMPARE(f.NameLabel->text(), u"Фамилия и имя:"_s);
    QCOMPARE(f.ClassLabel->text(), u"Класс:"_s);
    QCOMPARE(f.NameEdit->geometry(), kNameEditGeometry);
    QCOMPARE(f.ClassEdit->geometry(), kClassEditGeometry);
    QCOMPARE(f.NameLabel->geometry(), kNameLabelGeometry);
    // In the open part of the window: below the hints, above the buttons.
    for (QWidget *control : std::initializer_list<QWidget *>{f.NameLabel, f.NameEdit, f.ClassLabel, f.ClassEdit}) {
        // bottom() is the last row inside a rectangle: a label at top 10, 5 high, ends at 14, so a
        // field at 15 touches it and still passes.
        QVERIFY(control->geometry().top() > form.Label3->geometry().bottom());
        QVERIFY(control->geometry().bottom() < form.Button1->geometry().top());
    }
    QCOMPARE(f.NameEdit->font().pixelSize(), form.Button1->font().pixelSize());
    // The folder takes results: nothing to say, and nothing left in it.
    QVERIFY(!f.ResultsNote->isVisible());
    QCOMPARE(EveryNameIn(folder_), QStringList());

    QCOMPARE(QApplication::focusWidget(), f.NameEdit);
    QCOMPARE(f.NameLabel->buddy(), f.NameEdit);
    QCOMPARE(f.ClassLabel->buddy(), f.ClassEdit);
    QCOMPARE(AccessibleText(f.NameEdit, QAccessible::Name), u"Фамилия и имя:"_s);
    QCOMPARE(AccessibleText(f.ClassEdit, QAccessible::Name), u"Класс:"_s);

    // Tab: the class, «Начать тест!», «Выход», and round to the name.
    const QList<QWidget *> chain{f.ClassEdit, form.Button1, form.Button2, f.NameEdit};
    // Each Tab goes to whatever has the focus now, starting from the name as checked above, so
    // four presses must close the circle.
    for (QWidget *next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void ResultsWindowSuite::startOnlyWithAName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("how");   // "Button1", "Return in the name", "Return in the class"
    QTest::addColumn<bool>("starts");

    // Three ways to start by four names make twelve rows. «Я 5» is three characters but one
    // letter, so it is letters that must be counted; «Ян» has exactly the two required.
    for (const QString &how : {u"Button1"_s, u"Return in the name"_s, u"Return in the class"_s}) {
        QTest::addRow("nothing, %s", qPrintable(how)) << QString() << how << false;
        QTest::addRow("spaces, %s", qPrintable(how)) << u"   "_s << how << false;
        QTest::addRow("one letter, %s", qPrintable(how)) << u"Я 5"_s << how << false;
        QTest::addRow("two letters, %s", qPrintable(how)) << u"Ян"_s << how << true;
    }
}

void ResultsWindowSuite::startOnlyWithAName()
{
    QFETCH(QString, name);
    QFETCH(QString, how);
    QFETCH(bool, starts);
    TForm11 &form = Window();
    const ResultFields &f = Fields();
    Type(f.NameEdit, name);
    if (how == u"Button1"_s) {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    } else if (how == u"Return in the name"_s) {
        QTest::keyClick(f.NameEdit, Qt::Key_Return);
    } else {
        // Takes the focus off the name, so that the check below shows a refusal bringing it back.
        f.ClassEdit->setFocus();
        QTest::keyClick(f.ClassEdit, Qt::Key_Return);
    }
    if (!starts) {
        QCOMPARE(form.Flow().StepCount(), 0);
        QVERIFY(f.NameEdit->isVisible());
        QVERIFY(f.ResultsNote->isVisible());
        QCOMPARE(f.ResultsNote->text(), u"Впишите фамилию и имя: хотя бы две буквы."_s);
        // The reason is tied to the field itself, so that a screen reader tells it there.
        QCOMPARE(AccessibleText(f.NameEdit, QAccessible::Description), f.ResultsNote->text());
        QCOMPARE(QApplication::focusWidget(), f.NameEdit);
        return;
    }
    QCOMPARE(form.Flow().StepCount(), 1);
    QVERIFY(form.Label1->text().startsWith(u'Q'));
    for (QWidget *control : std::initializer_list<QWidget *>{f.NameLabel, f.NameEdit, f.ClassLabel, f.ClassEdit,
                                                              f.ResultsNote})
        QVERIFY(!control->isVisible());
    // On as in the window without results: the focus on «Следующий вопрос».
    QCOMPARE(QApplication::focusWidget(), form.Button1);
}

void ResultsWindowSuite::wholeTestSaved()
{
    TForm11 &form = Window();
    TypeNameAndStart(u"Иванов Иван"_s, u"8А"_s);
    QCOMPARE(form.Flow().StepCount(), 1);
    // Set up before the last press, which is what sets the saving off.
    QSignalSpy settled(form.Results(), &ResultsPanel::Settled);
    // The start was step 1, so 25 presses remain: 24 to further questions and the last to the end.
    // At press p question p - 1 is on the screen, and the even presses from 2 to 26 choose the
    // correct answer 13 times; at the others the test chooses nothing.
    for (int press = 2; press <= 26; ++press) {
        for (QRadioButton *option : {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4})
            if (option->text().startsWith(u'A') && press % 2 == 0)
                option->setChecked(true);
        QTest::keyClick(form.Button1, Qt::Key_Space);
    }
    QVERIFY(form.Flow().Finished());
    // wait() counts only signals that come while it runs, so the saving must report back through
    // the event loop, not from within the last press.
    QVERIFY(settled.wait(30000));
    QCOMPARE(Fields().ResultsNote->text(), u"Результат сохранён."_s);
    QVERIFY(Fields().ResultsNote->isVisible());

    const QStringList files = EveryNameIn(folder_);
    QCOMPARE(files.size(), 1);
    // Grade and count come from the flow; with 13 correct the name would have «(13 из 25)». What
    // follows the second dash is not checked.
    QVERIFY2(files.first().startsWith(u"Иванов Иван, 8А — оценка %1 (%2 из 25) — "_s.arg(form.Flow().Grade())
                                          .arg(form.Flow().CorrectCount())),
             qPrintable(files.first()));
    // Read back from the disk, so the file must be one that the program itself can parse.
    const std::optional<ResultRecord> record = ParseResultFile(ReadAll(folder_ + u'/' + files.first()));
    QVERIFY(record);
    QCOMPARE(record->studentName, u"Иванов Иван"_s);
    QCOMPARE(record->schoolClass, u"8А"_s);
    QCOMPARE(record->correctCount, form.Flow().CorrectCount());
    QCOMPARE(record->questionFileName, u"Query.txt"_s);
    // Fits only while FixtureFile() gives the same bytes at each call: init() wrote the file from
    // another one.
    QCOMPARE(record->questionFileChecksum, QuestionFileChecksum(FixtureFile()));
}

void ResultsWindowSuite::folderRefusing_data()
{
    QTest::addColumn<bool>("beforeTheStart");   // else during the test
    QTest::newRow("removed before the start") << true;
    QTest::newRow("removed during the test") << false;
}

void ResultsWindowSuite::folderRefusing()
{
    QFETCH(bool, beforeTheStart);
    // Worked out once, as the note before the start and the one at the end must give the same
    // reason.
    const QString reason = ResultFailureReason(folder_, {FileFailure::Kind::NoFolder, {}});
    if (beforeTheStart) {
        // Gone after the program found it: the share went offline, say.
        form_.emplace(QuestionsHere(), RandomSource(5));
        // Window() would show the form at once, and here the folder has to vanish between
        // KeepResults() and show(). It must still exist at this line, where the keeping is taken
        // without a check.
        form_->KeepResults(*ResultKeepingFor(u"Query.txt"_s), kQuick);
        QVERIFY(QDir(folder_).removeRecursively());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(&*form_));
        QVERIFY(Fields().ResultsNote->isVisible());
        QCOMPARE(Fields().ResultsNote->text(), u"Результаты не сохранятся: "_s + reason + u'.');
        // The test may still be taken; the folder may be back by its end.
        QVERIFY(QDir().mkdir(folder_));
        QVERIFY(QDir(folder_).removeRecursively());
    } else {
        Window();
        QVERIFY(!Fields().ResultsNote->isVisible());
    }
    // The class is left empty: only the name is needed to start.
    TypeNameAndStart(u"Петрова Анна"_s, QString());
    QCOMPARE(form_->Flow().StepCount(), 1);
    // A start clears the screen of the note, even where it had just warned about the folder.
    QVERIFY(!Fields().ResultsNote->isVisible());
    // From here both rows are alike: the folder is missing when the result comes to be saved.
    if (!beforeTheStart)
        QVERIFY(QDir(folder_).removeRecursively());
    QSignalSpy settled(form_->Results(), &ResultsPanel::Settled);
    for (int press = 2; press <= 26; ++press)
        QTest::keyClick(form_->Button1, Qt::Key_Space);
    // The signal comes after a failed saving too; kQuick keeps the repeated tries short.
    QVERIFY(settled.wait(30000));
    QVERIFY(Fields().ResultsNote->isVisible());
    QCOMPARE(Fields().ResultsNote->text(), u"Результат не сохранён: "_s + reason + u". Покажите этот экран учителю."_s);
    // The result stays on the screen with it.
    QVERIFY(form_->Label1->text().startsWith(u"Тест завершен!"_s));
    // Saving must not make the missing folder anew.
    QVERIFY(!QFileInfo::exists(folder_));
}

QTEST_MAIN(ResultsWindowSuite)
#include "tst_results_window.moc"
