// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// What a screen reader gets from the window, on the offscreen platform: the
// accessible tree that a platform bridge (AT-SPI on Linux, UI Automation on
// Windows) hands on, and the new accessible object Button1 gets with each
// question. The focus event that goes with it reaches no one here: Qt passes
// events on only while a bridge is active, which the offscreen platform never
// has. The desktop check with Orca (tests/desktop/screen_reader_run.py)
// hears it on Linux.

#include "answer_group.h"
#include "fixture_files.h"
#include "form11.h"
#include "program_fonts.h"
#include "question_files.h"
#include "questions_here.h"
#include "scratch_folder.h"
#include "test_flow.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Question q reads "Q<q>", its answers "A<q>" to "D<q>"; question 1 may be
// given a text of its own.
QByteArray FixtureFile(const QString &firstQuestion = u"Q1"_s)
{
    QuestionLineTexts lines = NumberedQuestions();
    lines[0] = firstQuestion;
    return QuestionFile(lines);
}

std::array<QRadioButton *, 4> Options(TForm11 &form)
{
    return {form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4};
}

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleInterface *AnswersOf(TForm11 &form)
{
    QAccessibleInterface *window = Accessible(&form);
    for (int i = 0; i < window->childCount(); ++i)
        if (window->child(i)->role() == QAccessible::Grouping)
            return window->child(i);
    return nullptr;
}

// The question on screen as its whole text: what Label1 offers a screen
// reader (all of it, when the label shows it cut).
QString QuestionOnScreen(TForm11 &form)
{
    return Accessible(form.Label1)->text(QAccessible::Name);
}

void PressKey(TForm11 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

} // namespace

class ScreenReaderSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersAreAGroupOfFour_data();
    void answersAreAGroupOfFour();
    void everyQuestionPresentedWithTheFocus();
    void noNewObjectWhereTheFocusIsNot();
    void pointerBetweenTheOptionsIsOnTheOpenWindow();

private:
    std::optional<ScratchFolder> scratch_;
};

void ScreenReaderSuite::init()
{
    scratch_.emplace();
    QVERIFY(scratch_->IsCurrent());
    QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), FixtureFile()));
}

void ScreenReaderSuite::cleanup()
{
    scratch_.reset();
}

void ScreenReaderSuite::answersAreAGroupOfFour_data()
{
    QTest::addColumn<QString>("question");
    QTest::newRow("short") << u"Q1"_s;
    // Cut on the screen; the group is named by all of it.
    QTest::newRow("too long for the window")
        << QStringList(60, u"Очень длинный вопрос,"_s).join(u' ');
}

// The options are the only children of a group, in their order, so that a
// reader counts them "k of 4"; the group is named by the question, whole,
// and lies where the options do. Before the first press and after the
// result there is no question to name it by.
void ScreenReaderSuite::answersAreAGroupOfFour()
{
    QFETCH(QString, question);
    QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), FixtureFile(question)));
    TForm11 form(QuestionsHere(), RandomSource(0));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QAccessibleInterface *group = AnswersOf(form);
    QVERIFY(group);
    QVERIFY(group->state().invisible);
    QVERIFY(group->text(QAccessible::Name).isEmpty());

    while (form.Flow().Current() != 1)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(question.size() < 100 || form.Label1->text() != question);   // the long one is cut
    QCOMPARE(group->text(QAccessible::Name), question);
    QVERIFY(!group->state().invisible);
    QCOMPARE(group->childCount(), 4);
    QRect options;
    for (int k = 0; k < 4; ++k) {
        QAccessibleInterface *option = Accessible(Options(form).at(k));
        QCOMPARE(group->child(k), option);
        QCOMPARE(group->indexOfChild(option), k);
        QCOMPARE(option->parent(), group);
        QCOMPARE(option->role(), QAccessible::RadioButton);
        options |= option->rect();
    }
    QCOMPARE(group->rect(), options);
    QCOMPARE(group->parent(), Accessible(&form));

    while (!form.Flow().Finished())
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QVERIFY(group->text(QAccessible::Name).isEmpty());
    QVERIFY(Accessible(form.Button1)->text(QAccessible::Description).isEmpty());
}

// Each press that brings a question leaves the focus on Button1, which is
// then a new accessible object (a reader drops a focus event for the object
// it holds as focused already) named by its caption and described by the
// question now on screen. The press after the last question moves the focus
// to the window, where the result is read, and Button1 describes no
// question any more.
void ScreenReaderSuite::everyQuestionPresentedWithTheFocus()
{
    TForm11 form(QuestionsHere(), RandomSource(2));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QSet<QAccessible::Id> objects{QAccessible::uniqueId(Accessible(form.Button1))};
    QSet<QString> described;
    for (int press = 1; press <= kQuestionCount; ++press) {
        PressKey(form, Qt::Key_Space);
        QCOMPARE(form.Flow().StepCount(), press);
        QCOMPARE(QApplication::focusWidget(), form.Button1);
        QAccessibleInterface *button1 = Accessible(form.Button1);
        QVERIFY2(!objects.contains(QAccessible::uniqueId(button1)),
                 qPrintable(u"press %1 left Button1 an accessible object it had"_s.arg(press)));
        objects.insert(QAccessible::uniqueId(button1));
        QCOMPARE(button1->text(QAccessible::Name), QString::fromUtf16(kNextCaption));
        QCOMPARE(button1->text(QAccessible::Description), QuestionOnScreen(form));
        QCOMPARE(button1->text(QAccessible::Description), u"Q%1"_s.arg(form.Flow().Current()));
        described.insert(button1->text(QAccessible::Description));
    }
    QCOMPARE(described.size(), kQuestionCount);

    PressKey(form, Qt::Key_Space);
    QVERIFY(form.Flow().Finished());
    QCOMPARE(QApplication::focusWidget(), &form);
    QVERIFY(Accessible(form.Button1)->text(QAccessible::Description).isEmpty());
}

// A question brought by a screen reader's press action while the focus is
// elsewhere: Button1 keeps its accessible object, as no focus is to be
// presented on it, and the focused control is left as it was. It still
// describes the question for when the focus comes to it.
void ScreenReaderSuite::noNewObjectWhereTheFocusIsNot()
{
    TForm11 form(QuestionsHere(), RandomSource(3));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    PressKey(form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    QAccessibleInterface *button1 = Accessible(form.Button1);
    const QAccessible::Id before = QAccessible::uniqueId(button1);

    QAccessibleActionInterface *actions = button1->actionInterface();
    QVERIFY(actions);
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(form.Flow().StepCount(), 1);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    QCOMPARE(QAccessible::uniqueId(Accessible(form.Button1)), before);
    QCOMPARE(button1->text(QAccessible::Description), QuestionOnScreen(form));
}

// The group of the options draws nothing and covers the window, but takes
// the pointer only where an option is shown: between the options, and where
// they lie before the first press, the pointer is on Label1, as it was
// before there was a group (the hints come back to their size there, and a
// cut question's tooltip shows); over an option nothing happens to the hints.
void ScreenReaderSuite::pointerBetweenTheOptionsIsOnTheOpenWindow()
{
    TForm11 form(QuestionsHere());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint between(form.RadioButton1->geometry().center().x(),
                         (form.RadioButton1->geometry().bottom() + form.RadioButton2->geometry().top()) / 2);
    const QPoint onOption = form.RadioButton3->geometry().center();
    for (QRadioButton *hidden : Options(form))
        QCOMPARE(form.childAt(hidden->geometry().center()), form.Label1);
    QCOMPARE(form.childAt(between), form.Label1);

    const int hintPixels = form.Label2->font().pixelSize();
    const QPoint onButton1 = form.Button1->geometry().topLeft() + QPoint(5, 5);
    QTest::mouseMove(form.windowHandle(), onButton1);
    QVERIFY(form.Label2->font().pixelSize() > hintPixels);
    QTest::mouseMove(form.windowHandle(), onOption);
    QCOMPARE(form.Label2->font().pixelSize(), hintPixels);

    QTest::mouseMove(form.windowHandle(), onButton1);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, onButton1);
    QCOMPARE(form.Flow().StepCount(), 1);   // the options are on the screen
    QCOMPARE(form.childAt(onOption), form.RadioButton3);
    QCOMPARE(form.childAt(between), form.Label1);
    QTest::mouseMove(form.windowHandle(), onOption);
    QVERIFY(form.Label2->font().pixelSize() > hintPixels);
    QTest::mouseMove(form.windowHandle(), between);
    QCOMPARE(form.Label2->font().pixelSize(), hintPixels);
}

QTEST_MAIN(ScreenReaderSuite)
#include "tst_screen_reader.moc"
