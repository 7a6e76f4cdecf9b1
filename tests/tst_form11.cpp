// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window on the offscreen platform: its design, the test as the user
// drives it with the pointer and the keyboard, the end of the program, and
// the pointer emphasis of the hint labels.

#include "fixture_files.h"
#include "form11.h"
#include "form11_places.h"
#include "program_fonts.h"
#include "question_files.h"
#include "questions_here.h"
#include "scratch_folder.h"
#include "test_flow.h"
#include "workspace_colour.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Question q reads "Q<q>"; its answer "A<q>" is the correct one.
QByteArray FixtureFile(const QString &firstQuestion = u"Q1"_s, const QString &firstAnswer = u"+A1"_s)
{
    QuestionLineTexts lines = NumberedQuestions();
    lines[0] = firstQuestion;
    lines[1] = firstAnswer;
    return QuestionFile(lines);
}

QRadioButton *Option(TForm11 &form, int k)
{
    return std::array{form.RadioButton1, form.RadioButton2, form.RadioButton3, form.RadioButton4}
        .at(k - 1);
}

QRadioButton *OptionShowing(TForm11 &form, QChar letter)
{
    for (int k = 1; k <= 4; ++k)
        if (Option(form, k)->text().startsWith(letter))
            return Option(form, k);
    return nullptr;
}

// The rows of `image` within the given columns and rows that hold ink: a
// pixel darker than half the row's lightest, its background (the text is
// dark on a light face, and a button's face is shaded from top to bottom).
QList<int> InkRows(const QImage &image, int firstColumn, int lastColumn, int firstRow, int lastRow)
{
    QList<int> rows;
    for (int y = firstRow; y <= lastRow; ++y) {
        int lightest = 0, darkest = 255;
        for (int x = firstColumn; x <= lastColumn; ++x) {
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
        }
        if (darkest < lightest / 2)
            rows << y;
    }
    return rows;
}

int InkHeight(const QList<int> &rows)
{
    return rows.isEmpty() ? 0 : rows.back() - rows.front() + 1;
}

// A control of the window by its name in the design.
QWidget *Control(TForm11 &form, const QString &name)
{
    const std::map<QString, QWidget *> controls{
        {u"Label1"_s, form.Label1},         {u"Label2"_s, form.Label2},
        {u"Label3"_s, form.Label3},         {u"RadioButton1"_s, form.RadioButton1},
        {u"RadioButton2"_s, form.RadioButton2}, {u"RadioButton3"_s, form.RadioButton3},
        {u"RadioButton4"_s, form.RadioButton4}, {u"Button1"_s, form.Button1},
        {u"Button2"_s, form.Button2}};
    return controls.at(name);
}

QString AccessibleName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// On Label1 alone, between the options and the buttons: the open window.
// (tests/desktop/design.py rests the pointer at the same place.)
constexpr QPoint kOpenArea{kClientSize.width() * 3 / 4,
                           (kRadioButton4Geometry.y() + kRadioButton4Geometry.height()
                            + kButton1Geometry.y()) / 2};

// A move of the pointer as the window system reports it, delivered to
// whatever lies under it.
void PointerTo(TForm11 &form, QWidget *over, QPoint offset = {5, 5})
{
    QTest::mouseMove(form.windowHandle(), over->mapTo(&form, offset));
}

// A key pressed and let go as the window system delivers it: to whatever
// has the focus.
void PressKey(TForm11 &form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(form.windowHandle(), key, modifiers);
}

QtMessageHandler previousHandler = nullptr;

// The offscreen platform cannot change a window's opacity, and says so at
// every step of the fade.
void QuietAboutOpacity(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!message.contains(u"does not support setting window opacity"_s))
        previousHandler(type, context, message);
}

// Counts the widgets given to the object it watches as children.
class WidgetsAdded : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent *>(event)->child()->isWidgetType())
            ++count;
        return false;
    }
};

// Runs the event loop until the program ends itself; its exit status, or 99
// when it does not end within half a minute: stuck, however busy the machine.
int RunUntilExit()
{
    previousHandler = qInstallMessageHandler(QuietAboutOpacity);
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previousHandler); });
    QTimer stuck;
    stuck.setSingleShot(true);
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    stuck.start(30'000);
    return QCoreApplication::exec();
}

} // namespace

class Form11Suite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAsDesigned();
    void controlsAsDesigned_data();
    void controlsAsDesigned();
    void beforeTheFirstPress();
    void firstPressShowsAQuestion();
    void pickedOptionIsClearedForTheNextQuestion();
    void textsShowAsStored();
    void result_data();
    void result();
    void pointerEmphasis();
    void tabOrder();
    void keysOnTheControls_data();
    void keysOnTheControls();
    void keysAfterTheResult();
    void secondExitClickDuringTheFade();
    void deviceSize();
    void lettersWhole_data();
    void lettersWhole();
    void doubleClickIsOnePress();
    void longTextsFitted();
    void toolTipWrapsWithinTheScreen();

private:
    [[nodiscard]] bool WriteQuestions(const QByteArray &bytes);

    std::optional<ScratchFolder> scratch_;
};

void Form11Suite::init()
{
    scratch_.emplace();
    QVERIFY(scratch_->IsCurrent());
    QVERIFY(WriteQuestions(FixtureFile()));
}

void Form11Suite::cleanup()
{
    scratch_.reset();
}

bool Form11Suite::WriteQuestions(const QByteArray &bytes)
{
    return WriteFixture(scratch_->FilePath(u"Query.txt"_s), bytes);
}

void Form11Suite::windowAsDesigned()
{
    TForm11 form(QuestionsHere());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    QCOMPARE(form.windowTitle(), u"Тестирование"_s);
    QCOMPARE(form.font().pixelSize(), 11);
    QCOMPARE(form.size(), kClientSize);
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    QCOMPARE(form.windowType(), Qt::Dialog);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                       | Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint)));
    // Within what a window frame moves it by.
    const QPoint offCentre = form.geometry().center() - form.screen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4, qPrintable(u"%1, %2"_s.arg(offCentre.x()).arg(offCentre.y())));
    QCOMPARE(form.grab().toImage().pixel(kOpenArea), WorkspaceColour(QGuiApplication::palette()).rgb());
    // A screen reader announces it as the dialog window it is, on the screen.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QVERIFY(!window->state().invisible);
    QCOMPARE(window->text(QAccessible::Name), u"Тестирование"_s);
}

void Form11Suite::controlsAsDesigned_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("geometry");   // empty size: sizes itself to its text
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("handCursor");

#ifdef Q_OS_WIN
    // Windows draws "MS Sans Serif" from a bitmap; its outline successor.
    const QString sans = u"Microsoft Sans Serif"_s;
#else
    const QString sans = u"MS Sans Serif"_s;
#endif
    const QString corsiva = u"Monotype Corsiva"_s;
    QTest::newRow("Label1") << u"Label1"_s << kLabel1Geometry << sans << 19 << false;
    QTest::newRow("Label2") << u"Label2"_s << QRect(kLabel2Place, QSize()) << corsiva << 27 << false;
    QTest::newRow("Label3") << u"Label3"_s << QRect(kLabel3Place, QSize()) << corsiva << 27 << false;
    QTest::newRow("RadioButton1") << u"RadioButton1"_s << kRadioButton1Geometry << sans << 19 << false;
    QTest::newRow("RadioButton2") << u"RadioButton2"_s << kRadioButton2Geometry << sans << 19 << false;
    QTest::newRow("RadioButton3") << u"RadioButton3"_s << kRadioButton3Geometry << sans << 19 << false;
    QTest::newRow("RadioButton4") << u"RadioButton4"_s << kRadioButton4Geometry << sans << 19 << false;
    QTest::newRow("Button1") << u"Button1"_s << kButton1Geometry << sans << 17 << true;
    QTest::newRow("Button2") << u"Button2"_s << kButton2Geometry << sans << 17 << true;
}

void Form11Suite::controlsAsDesigned()
{
    QFETCH(QString, control);
    QFETCH(QRect, geometry);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, handCursor);

    TForm11 form(QuestionsHere());
    form.show();
    QWidget *widget = Control(form, control);

    if (control.startsWith(u"RadioButton"_s)) {
        // As tall as its text's line needs, on the design's middle line,
        // which keeps the design's pitch between the options.
        QCOMPARE(widget->x(), geometry.x());
        QCOMPARE(widget->width(), geometry.width());
        QVERIFY2(std::abs(2 * widget->y() + widget->height() - 2 * geometry.y() - geometry.height()) <= 1,
                 qPrintable(u"%1 px high from %2"_s.arg(widget->height()).arg(widget->y())));
        QVERIFY(widget->height() >= QFontMetrics(widget->font()).height());
    } else {
        QCOMPARE(widget->pos(), geometry.topLeft());
        if (!geometry.size().isEmpty())
            QCOMPARE(widget->size(), geometry.size());
        else
            QCOMPARE(widget->size(), widget->sizeHint());
    }
    QCOMPARE(widget->font().families().value(0), family);
    QCOMPARE(widget->font().pixelSize(), pixelSize);
    QCOMPARE(widget->font().bold() || widget->font().italic() || widget->font().underline(), false);
    QCOMPARE(widget->cursor().shape() == Qt::PointingHandCursor, handCursor);
}

void Form11Suite::beforeTheFirstPress()
{
    TForm11 form(QuestionsHere());
    form.show();
    QCOMPARE(form.Button1->text(), QString::fromUtf16(kStartCaption));
    QCOMPARE(form.Button2->text(), u"Выход"_s);
    QVERIFY(form.Button1->isEnabled());
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!Option(form, k)->isVisible());
    QVERIFY(form.Label2->isVisible());
    QVERIFY(form.Label3->isVisible());
    QCOMPARE(form.Label2->text(), u"Для начала теста нажмите \"Начать тест\"  "_s);
    QCOMPARE(form.Label3->text(), u"Для завершения теста нажмите \"Выход\"  "_s);
    QVERIFY(form.Label1->text().isEmpty());
    QCOMPARE(form.Flow().Questions()(25, 1), u"Q25"_s);
}

void Form11Suite::firstPressShowsAQuestion()
{
    TForm11 form(QuestionsHere(), RandomSource(5));
    form.show();
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    const int q = form.Flow().Current();
    QCOMPARE(form.Label1->text(), u"Q%1"_s.arg(q));
    QCOMPARE(form.Label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    QVERIFY(form.Label1->wordWrap());
    QSet<QString> captions;
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(Option(form, k)->isVisible());
        QVERIFY(Option(form, k)->isEnabled());
        QVERIFY(!Option(form, k)->isChecked());
        captions.insert(Option(form, k)->text());
    }
    QCOMPARE(captions, (QSet<QString>{u"A%1"_s.arg(q), u"B%1"_s.arg(q), u"C%1"_s.arg(q),
                                      u"D%1"_s.arg(q)}));
    QCOMPARE(form.Button1->text(), QString::fromUtf16(kNextCaption));
    QVERIFY(!form.Label2->isVisible());
    QVERIFY(!form.Label3->isVisible());
}

void Form11Suite::pickedOptionIsClearedForTheNextQuestion()
{
    TForm11 form(QuestionsHere(), RandomSource(8));
    form.show();
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.RadioButton3, Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(form.RadioButton3->isChecked());
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(!form.RadioButton3->isChecked());   // one group: picking one unpicks the other

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k)
        QVERIFY(!Option(form, k)->isChecked());
    QTest::mouseClick(form.RadioButton1, Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(form.RadioButton1->isChecked());   // still one exclusive group
    QTest::mouseClick(form.RadioButton4, Qt::LeftButton, {}, QPoint(5, 8));
    QVERIFY(!form.RadioButton1->isChecked());
}

void Form11Suite::textsShowAsStored()
{
    QVERIFY(WriteQuestions(FixtureFile(u"<b>Tom & Jerry</b>?"_s, u"+R&D"_s)));
    // Seed 0 happens to bring question 1 first; the loop finds it whatever the seed.
    TForm11 form(QuestionsHere(), RandomSource(0));
    form.show();
    for (int press = 1; press <= 25 && form.Flow().Current() != 1; ++press)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Flow().Current(), 1);

    QCOMPARE(form.Label1->textFormat(), Qt::PlainText);
    QCOMPARE(form.Label1->text(), u"<b>Tom & Jerry</b>?"_s);
    QRadioButton *answer = OptionShowing(form, u'R');
    QVERIFY(answer);
    QCOMPARE(AccessibleName(answer), u"R&D"_s);   // no shortcut letter taken from it
    QVERIFY(answer->shortcut().isEmpty());
}

void Form11Suite::result_data()
{
    QTest::addColumn<int>("correct");
    QTest::addColumn<QColor>("colour");

    const QColor windowText = QPalette().color(QPalette::WindowText);
    QTest::newRow("none correct: window text") << 0 << windowText;
    QTest::newRow("8 correct: window text") << 8 << windowText;
    QTest::newRow("9 correct: lime") << 9 << QColor(0, 255, 0);
    QTest::newRow("14 correct: navy") << 14 << QColor(0, 0, 128);
    QTest::newRow("15 correct: red") << 15 << QColor(255, 0, 0);
    QTest::newRow("25 correct: design colour kept") << 25 << windowText;
}

void Form11Suite::result()
{
    QFETCH(int, correct);
    QFETCH(QColor, colour);

    TForm11 form(QuestionsHere(), RandomSource(3));
    form.show();
    for (int press = 1; press <= 25; ++press) {
        QTest::mouseClick(form.Button1, Qt::LeftButton);
        QRadioButton *pick = OptionShowing(form, press <= correct ? u'A' : u'B');
        QTest::mouseClick(pick, Qt::LeftButton, {}, QPoint(5, 8));
        QVERIFY(pick->isChecked());
    }
    QStringList lastAnswers;
    for (int k = 1; k <= 4; ++k)
        lastAnswers << Option(form, k)->text();
    QTest::mouseClick(form.Button1, Qt::LeftButton);

    const QStringList lines = form.Label1->text().split(u'\n');
    QCOMPARE(lines, (QStringList{u"Тест завершен!"_s, u"Правильных ответов - %1"_s.arg(correct),
                                 u"Ваша Оценка - %1"_s.arg(correct / 3)}));
    QCOMPARE(form.Label1->palette().color(QPalette::WindowText), colour);
    QCOMPARE(form.Label1->font().pixelSize(), 35);   // 26 points at 96 ppi
    QVERIFY(!form.Button1->isEnabled());
    QCOMPARE(form.Button1->text(), QString::fromUtf16(kNextCaption));
    QVERIFY(form.Button2->isEnabled());   // leaving stays possible
    for (int k = 1; k <= 4; ++k) {
        // The last question's answers stay, greyed and unchecked.
        QCOMPARE(Option(form, k)->text(), lastAnswers.at(k - 1));
        QVERIFY(!Option(form, k)->isChecked());
    }

    // Locked: neither the options nor the button answer any more.
    const QString before = form.RadioButton2->text();
    QTest::mouseClick(form.RadioButton2, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    for (int k = 1; k <= 4; ++k) {
        QVERIFY(!Option(form, k)->isEnabled());
        QVERIFY(Option(form, k)->isVisible());
        QVERIFY(!Option(form, k)->isChecked());
    }
    QCOMPARE(form.RadioButton2->text(), before);
    QCOMPARE(form.Label1->text().split(u'\n'), lines);
    QCOMPARE(form.Flow().StepCount(), 26);
}

void Form11Suite::pointerEmphasis()
{
    TForm11 form(QuestionsHere());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect label2 = form.Label2->geometry();
    const QRect label3 = form.Label3->geometry();

    PointerTo(form, form.Button1);
    QCOMPARE(form.Label2->font().pixelSize(), 33);   // 25 points
    QCOMPARE(form.Label2->x(), kLabel2EnlargedLeft);
    QCOMPARE(form.Label2->y(), kLabel2Place.y());
    QVERIFY(form.Label2->width() > label2.width());
    QCOMPARE(form.Label3->geometry(), label3);

    PointerTo(form, form.Label2);   // the hint lies over Label1 and has no handler
    QCOMPARE(form.Label2->font().pixelSize(), 33);
    QCOMPARE(form.Label2->x(), kLabel2EnlargedLeft);

    PointerTo(form, form.Button2);
    QCOMPARE(form.Label3->font().pixelSize(), 33);
    QCOMPARE(form.Label3->x(), kLabel3EnlargedLeft);
    QVERIFY(form.Label3->width() > label3.width());

    PointerTo(form, form.Label1, kOpenArea);
    QCOMPARE(form.Label2->font().pixelSize(), 27);   // 20 points: the design size
    QCOMPARE(form.Label3->font().pixelSize(), 27);
    QCOMPARE(form.Label2->geometry(), label2);
    QCOMPARE(form.Label3->geometry(), label3);
}

void Form11Suite::tabOrder()
{
    TForm11 form(QuestionsHere());
    form.show();
    QTest::mouseClick(form.Button1, Qt::LeftButton);   // shows the options
    QList<QWidget *> chain;
    QWidget *w = form.RadioButton1;
    for (int i = 0; i < 6; ++i) {
        chain << w;
        do
            w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus);
    }
    QCOMPARE(chain, (QList<QWidget *>{form.RadioButton1, form.RadioButton2, form.RadioButton3,
                                      form.RadioButton4, form.Button1, form.Button2}));
}

void Form11Suite::keysOnTheControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("pressesButton1");
    QTest::addColumn<bool>("ends");

    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("Return on Button1") << u"Button1"_s << Qt::Key_Return << none << true << false;
    QTest::newRow("keypad Enter on Button1") << u"Button1"_s << Qt::Key_Enter << keypad << true << false;
    QTest::newRow("Return on Выход") << u"Button2"_s << Qt::Key_Return << none << false << true;
    QTest::newRow("keypad Enter on Выход") << u"Button2"_s << Qt::Key_Enter << keypad << false << true;
    QTest::newRow("Return on an option") << u"option"_s << Qt::Key_Return << none << false << false;
    QTest::newRow("keypad Enter on an option") << u"option"_s << Qt::Key_Enter << keypad << false << false;
    QTest::newRow("Escape on Button1") << u"Button1"_s << Qt::Key_Escape << none << false << false;
    QTest::newRow("Escape on Выход") << u"Button2"_s << Qt::Key_Escape << none << false << false;
    QTest::newRow("Escape on an option") << u"option"_s << Qt::Key_Escape << none << false << false;
}

// With a question on screen, a key on each kind of control.
void Form11Suite::keysOnTheControls()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, pressesButton1);
    QFETCH(bool, ends);

    TForm11 form(QuestionsHere(), RandomSource(6));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    PressKey(form, Qt::Key_Space);
    QCOMPARE(form.Flow().StepCount(), 1);
    QWidget *target = control == u"Button1"_s   ? static_cast<QWidget *>(form.Button1)
                      : control == u"Button2"_s ? static_cast<QWidget *>(form.Button2)
                                                : form.RadioButton2;
    target->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), target);
    QSignalSpy exits(form.Button2, &QPushButton::clicked);

    if (ends) {
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(0, &form, [&] { PressKey(form, key, modifiers); });
        QCOMPARE(RunUntilExit(), 0);
        QVERIFY(clock.elapsed() >= TForm11::kExitFade.count());   // after the fade
        QVERIFY(!form.isVisible());
        QCOMPARE(form.Flow().StepCount(), 1);
        return;
    }
    PressKey(form, key, modifiers);
    QCOMPARE(form.Flow().StepCount(), pressesButton1 ? 2 : 1);
    QCOMPARE(exits.count(), 0);
    QVERIFY(form.isVisible());
    QVERIFY(!form.RadioButton2->isChecked());
}

// Space all the way through, as someone who started with it goes on: the
// presses after the result must not reach «Выход».
void Form11Suite::keysAfterTheResult()
{
    TForm11 form(QuestionsHere(), RandomSource(4));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), form.Button1);
    QSignalSpy exits(form.Button2, &QPushButton::clicked);
    for (int press = 1; press <= 26; ++press)
        PressKey(form, Qt::Key_Space);
    QCOMPARE(form.Flow().StepCount(), 26);
    const QString result = form.Label1->text();
    QVERIFY(result.startsWith(u"Тест завершен!"_s));

    // The window keeps the focus, not a control that a key would press.
    QCOMPARE(QApplication::focusWidget(), &form);
    for (const auto &[key, modifiers] :
         std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_Space, {}}, {Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier},
             {Qt::Key_Escape, {}}, {Qt::Key_Space, {}}})
        PressKey(form, key, modifiers);
    QCOMPARE(exits.count(), 0);
    QVERIFY(form.isVisible());
    QCOMPARE(form.Label1->text(), result);
    QCOMPARE(form.Flow().StepCount(), 26);

    // «Выход» is one Tab away either way round, and the only stop.
    PressKey(form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    PressKey(form, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
    form.setFocus(Qt::OtherFocusReason);
    PressKey(form, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), form.Button2);
}

void Form11Suite::secondExitClickDuringTheFade()
{
    TForm11 form(QuestionsHere());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QSignalSpy exits(form.Button2, &QPushButton::clicked);
    // What a fade does to the window, hidden or not, however fast or slow
    // the machine: where the platform sets a window's opacity, every
    // opacity it is given (a second fade would make it opaque again);
    // elsewhere the veil drawn over it, a widget of its own each fade.
    QList<qreal> opacities;
    connect(form.windowHandle(), &QWindow::opacityChanged, this,
            [&](qreal opacity) { opacities.append(opacity); });
    WidgetsAdded veils;
    form.installEventFilter(&veils);

    QTimer::singleShot(0, &form, [&] {
        // A click made while the window fades waits its turn, as the window
        // system's events do.
        const QPointF at = QRectF(form.Button2->rect()).center();
        const QPointF global = form.Button2->mapToGlobal(at);
        QCoreApplication::postEvent(form.Button2,
                                    new QMouseEvent(QEvent::MouseButtonPress, at, global,
                                                    Qt::LeftButton, Qt::LeftButton, {}));
        QCoreApplication::postEvent(form.Button2,
                                    new QMouseEvent(QEvent::MouseButtonRelease, at, global,
                                                    Qt::LeftButton, Qt::NoButton, {}));
        QTest::mouseClick(form.Button2, Qt::LeftButton);
    });
    QCOMPARE(RunUntilExit(), 0);
    QCOMPARE(exits.count(), 1);
    QVERIFY(!form.isVisible());
    // One fade: a veil, or the opacity down to nothing and never rising again.
    QCOMPARE(veils.count + (opacities.isEmpty() ? 0 : 1), 1);
    if (!opacities.isEmpty())
        QCOMPARE(opacities.last(), 0.0);
    for (qsizetype i = 1; i < opacities.size(); ++i)
        QVERIFY2(opacities[i] < opacities[i - 1],
                 qPrintable(u"the opacity rose from %1 to %2"_s.arg(opacities[i - 1]).arg(opacities[i])));
}

void Form11Suite::deviceSize()
{
    // The suite runs once more under QT_SCALE_FACTOR: Qt's own scaling grows
    // the window by that factor, and everything else must hold as it is.
    const double factor = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                              ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                              : 1.0;
    TForm11 form(QuestionsHere());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.devicePixelRatio(), factor);
    const QImage image = form.grab().toImage();
    QCOMPARE(image.size(), QSize(qRound(kClientSize.width() * factor), qRound(kClientSize.height() * factor)));
}

// Letters that reach above the capitals and below the line: a control too
// low for its font shows «Й» as «И», «Ё» as «Е», and «щ» without its tail.
const QString kTallLetters = u"Йогурт, ёлка, Ёж, щука, рыба, дуб, цифра"_s;

void Form11Suite::lettersWhole_data()
{
    QTest::addColumn<QString>("control");
    QTest::newRow("Label1") << u"Label1"_s;
    QTest::newRow("RadioButton1") << u"RadioButton1"_s;
    QTest::newRow("RadioButton2") << u"RadioButton2"_s;
    QTest::newRow("RadioButton3") << u"RadioButton3"_s;
    QTest::newRow("RadioButton4") << u"RadioButton4"_s;
    QTest::newRow("Button1 at the start") << u"Button1 start"_s;
    QTest::newRow("Button1 with a question") << u"Button1"_s;
    QTest::newRow("Button2") << u"Button2"_s;
    QTest::newRow("Label2") << u"Label2"_s;
    QTest::newRow("Label3") << u"Label3"_s;
}

// Each control draws its text as high as a label with room to spare draws
// the same text in the same font, at whatever scale the suite runs.
void Form11Suite::lettersWhole()
{
    QFETCH(QString, control);
#ifdef Q_OS_WIN
    // There the offscreen platform draws with fonts of its own, which no
    // user has; the desktop check under Wine measures Windows' fonts.
    if (QGuiApplication::platformName() == u"offscreen"_s)
        QSKIP("the offscreen platform on Windows does not draw with Windows' fonts");
#endif

    QVERIFY(WriteQuestions(QuestionFile(SameQuestions(kTallLetters, kTallLetters))));
    TForm11 form(QuestionsHere());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (control != u"Button1 start"_s && !control.startsWith(u"Label2"_s)
        && !control.startsWith(u"Label3"_s))
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QWidget *widget = Control(form, control.section(u' ', 0, 0));
    QVERIFY(widget->isVisible());

    QString text;
    if (auto *label = qobject_cast<QLabel *>(widget))
        text = label->text();
    else
        text = static_cast<QAbstractButton *>(widget)->text();
    QLabel reference(text);
    reference.setFont(widget->font());
    reference.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    reference.resize(reference.sizeHint() + QSize(0, 2 * reference.sizeHint().height()));

    const QImage drawn = widget->grab().toImage();
    const QImage tall = reference.grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    // Only where the text lies: past an option's round mark, inside a
    // button's frame (its face spans the button's height, its text not).
    int first = 0, top = 0;
    int bottom = drawn.height() - 1;
    if (qobject_cast<QRadioButton *>(widget))
        first = qCeil(kOptionTextIndent * ratio);
    if (qobject_cast<QPushButton *>(widget)) {
        first = qCeil(4 * ratio);
        top = qCeil(3 * ratio);
        bottom -= qCeil(3 * ratio);
    }
    const int last = drawn.width() - 1 - (qobject_cast<QPushButton *>(widget) ? first : 0);
    const QList<int> rows = InkRows(drawn, first, last, top, bottom);
    const QList<int> wanted = InkRows(tall, 0, tall.width() - 1, 0, tall.height() - 1);
    QVERIFY(!wanted.isEmpty());
    QVERIFY2(InkHeight(rows) == InkHeight(wanted),
             qPrintable(u"%1 draws «%2» %3 device pixels high, in room to spare %4 (scale %5)"_s
                            .arg(control, text).arg(InkHeight(rows)).arg(InkHeight(wanted))
                            .arg(ratio)));
}

// Students double-click buttons: the second click of a double-click on
// «Следующий вопрос» must not skip a question unanswered.
void Form11Suite::doubleClickIsOnePress()
{
    TForm11 form(QuestionsHere(), RandomSource(2));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Through the window, as the window system reports a double-click:
    // press, release, then a second press that Qt reads as the double-click.
    const QPoint button1 = form.Button1->geometry().center();
    for (int press = 1; press <= 25; ++press) {
        QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, button1);
        QCOMPARE(form.Flow().StepCount(), press);
        QRadioButton *pick = OptionShowing(form, u'A');
        QTest::mouseClick(pick, Qt::LeftButton, {}, QPoint(5, pick->height() / 2));
        QVERIFY(pick->isChecked());
    }
    QTest::mouseDClick(form.windowHandle(), Qt::LeftButton, {}, button1);
    QCOMPARE(form.Flow().StepCount(), 26);
    QCOMPARE(form.Flow().CorrectCount(), 25);
}

// A question too long for the room above the answers, and an answer too
// long for its option: drawn within their places, the whole text offered to
// the pointer and to a screen reader; the next question is drawn as designed.
void Form11Suite::longTextsFitted()
{
    const QString question = QStringList(60, u"Очень длинный вопрос,"_s).join(u' ');
    // Marks that rich text would take for its own stay plain text.
    const QString answer = QStringList(12, u"очень <b>длинный</b> ответ"_s).join(u' ');
    QVERIFY(WriteQuestions(FixtureFile(question, u"+"_s + answer)));
    TForm11 form(QuestionsHere(), RandomSource(0));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int press = 1; press <= 25 && form.Flow().Current() != 1; ++press)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Flow().Current(), 1);

    const QString shownQuestion = form.Label1->text();
    QVERIFY(form.Label1->font().pixelSize() < 19);
    const QRect drawn = QFontMetrics(form.Label1->font())
                            .boundingRect(form.Label1->contentsRect(), int(form.Label1->alignment()) | Qt::TextWordWrap,
                                          shownQuestion);
    QVERIFY2(drawn.bottom() < form.RadioButton1->y(),
             qPrintable(u"the question reaches %1, the first answer begins at %2"_s.arg(drawn.bottom())
                            .arg(form.RadioButton1->y())));

    QRadioButton *option = OptionShowing(form, u'о');
    QVERIFY(option);
    QVERIFY(option->text().endsWith(u'…'));
    QVERIFY(answer.startsWith(option->text().chopped(1)));
    QStyleOptionButton style;
    style.initFrom(option);
    const QRect room = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
    QVERIFY2(QFontMetrics(option->font()).horizontalAdvance(option->text()) <= room.width(),
             qPrintable(u"the cut answer is wider than the %1 pixels its option has"_s.arg(room.width())));
    QCOMPARE(AccessibleName(option), answer);
    QTextDocument toolTip;
    toolTip.setHtml(option->toolTip());
    QCOMPARE(toolTip.toPlainText(), answer);
    for (int k = 1; k <= 4; ++k)
        if (Option(form, k) != option)
            QVERIFY(Option(form, k)->toolTip().isEmpty());

    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QCOMPARE(form.Label1->font().pixelSize(), 19);
    QCOMPARE(form.Label1->text(), u"Q%1"_s.arg(form.Flow().Current()));
    QCOMPARE(AccessibleName(form.Label1), form.Label1->text());
    QVERIFY(form.Label1->toolTip().isEmpty());
    for (int k = 1; k <= 4; ++k) {
        QCOMPARE(Option(form, k)->font().pixelSize(), 19);
        QVERIFY(Option(form, k)->toolTip().isEmpty());
    }
}

// A long answer's tooltip, shown, wraps within the screen: its last word
// is on the screen too.
void Form11Suite::toolTipWrapsWithinTheScreen()
{
    QString answer;
    while (answer.size() < 206)
        answer += u"ответ длинное слово "_s;
    answer = answer.left(206).trimmed();
    QVERIFY(WriteQuestions(FixtureFile(u"Вопрос"_s, u"+"_s + answer)));
    TForm11 form(QuestionsHere(), RandomSource(0));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int press = 1; press <= 25 && form.Flow().Current() != 1; ++press)
        QTest::mouseClick(form.Button1, Qt::LeftButton);
    QRadioButton *option = OptionShowing(form, u'о');
    QVERIFY(option);
    QVERIFY(!option->toolTip().isEmpty());

    QToolTip::showText(option->mapToGlobal(QPoint(5, 5)), option->toolTip(), option);
    const auto hide = qScopeGuard([] { QToolTip::hideText(); });
    QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    QVERIFY(tip);
    const QRect screen = option->screen()->geometry();
    QVERIFY2(screen.contains(tip->geometry()),
             qPrintable(u"the tooltip takes %1 pixels from %2 on a screen %3 wide"_s.arg(tip->width())
                            .arg(tip->x()).arg(screen.width())));
}

QTEST_MAIN(Form11Suite)
#include "tst_form11.moc"
