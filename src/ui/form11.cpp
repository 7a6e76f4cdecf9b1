// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "form11.h"

#include "answer_group.h"
#include "design_fonts.h"
#include "design_scale.h"
#include "desktop_centre.h"
#include "fade_out.h"
#include "form11_places.h"
#include "present_focus.h"
#include "readable_colour.h"
#include "results_panel.h"
#include "shown_text.h"
#include "window_accessible.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocument>

#include <array>

namespace {

constexpr int kHintPointSize = 20;
constexpr int kEnlargedHintPointSize = 25;

// Sets a widget's font to a size in points, on the design's grid of whole
// pixels at the screen's logical resolution, in the window's layout.
void SetPointSize(QWidget &widget, int points, qreal shrink)
{
    QFont font = widget.font();
    font.setPixelSize(Scaled(PointsToPixels(points, widget.logicalDpiY()), shrink));
    widget.setFont(font);
}

// A text that the window had to cut is there in whole for the pointer and
// for a screen reader; one with a long word broken over two lines is read
// out whole too. The tooltip is rich text only so that it wraps within the
// screen, as a plain one would run off it; the text itself stays plain, its
// blanks kept, but free to break.
void OfferWholeText(QWidget &control, const ShownText &text)
{
    control.setToolTip(text.fitted.cut ? Qt::convertFromPlainText(text.whole, Qt::WhiteSpaceNormal) : QString());
    control.setAccessibleName(text.fitted.shown != text.whole ? text.whole : QString());
}

void ShowIn(QLabel &label, const ShownText &text)
{
    label.setContentsMargins(text.margins);
    label.setFont(text.font);
    label.setText(text.fitted.shown);
    OfferWholeText(label, text);
}

void ShowIn(QRadioButton &option, const ShownText &text)
{
    option.setFont(text.font);
    option.setText(LiteralButtonCaption(text.fitted.shown));
    OfferWholeText(option, text);
}

// Qt hands the focus of a control it disables on to the next one in the tab
// chain. After the result that is «Выход», and the next Space meant for
// Button1 would end the program. The window itself keeps the focus instead,
// so keys do nothing until the user moves on with Tab or the pointer.
void Disable(QWidget &control)
{
    if (control.window()->focusWidget() == &control)
        control.window()->setFocus(Qt::OtherFocusReason);
    control.setEnabled(false);
}

// Label1 has no background of its own: it is drawn on the window's, the
// workspace colour (form11_design.cpp).
QColor ColourOf(ResultColour colour, const QPalette &window)
{
    const auto rgb = [](Rgb c) { return QColor(c.red, c.green, c.blue); };
    const QColor windowText = window.color(QPalette::WindowText);
    const auto readable = [&](Rgb c) {
        return ReadableOn(rgb(c), window.color(QPalette::Window), windowText);
    };
    switch (colour) {
    case ResultColour::Lime: return readable(clLime);
    case ResultColour::Navy: return readable(clNavy);
    case ResultColour::Red: return readable(clRed);
    case ResultColour::WindowText: break;
    }
    return windowText;
}

} // namespace

TForm11::TForm11(QuestionTable questions, RandomSource random, QWidget *parent)
    : QWidget(parent), random_(std::move(random)), flow_(*this, random_, std::move(questions))
{
    PublishWindowAsDialog();
    static_cast<Form11Controls &>(*this) = CreateForm11Design(*this);
    connect(Button1, &QPushButton::clicked, this, &TForm11::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm11::Button2Click);
    Button1->installEventFilter(this);
    Button2->installEventFilter(this);
    Label1->installEventFilter(this);
}

TForm11::~TForm11() = default;

void TForm11::KeepResults(const ResultKeeping &keeping, ResultSaving::Patience patience)
{
    results_ = std::make_unique<ResultsPanel>(*this, *this, keeping, patience);
    // Return in either field is a press of «Начать тест!».
    connect(results_->Fields().NameEdit, &QLineEdit::returnPressed, this, &TForm11::Button1Click);
    connect(results_->Fields().ClassEdit, &QLineEdit::returnPressed, this, &TForm11::Button1Click);
}

void TForm11::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (shownBefore_)
        return;
    shownBefore_ = true;
    FormShow();
    // The window is not on the screen yet.
    shrink_ = FitToScreen(*this);
    if (shrink_ < 1) {
        LayOutForm11(*this, *this, shrink_);
        if (results_)
            LayOutResultFields(results_->Fields(), shrink_);
    }
    CentreOnDesktop(*this);
    // Where no window manager hands the new window the keyboard (a kiosk),
    // keys would go nowhere until the window is clicked.
    activateWindow();
}

bool TForm11::eventFilter(QObject *watched, QEvent *event)
{
    // Students double-click buttons; the second click of a double-click on
    // «Следующий вопрос» would skip the next question unanswered.
    if (watched == Button1 && event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::MouseMove) {
        if (watched == Button1)
            Button1MouseMove();
        else if (watched == Button2)
            Button2MouseMove();
        else if (watched == Label1)
            Label1MouseMove();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm11::FormShow()
{
    flow_.Start();
    if (results_)
        results_->ShowStart();
}

void TForm11::Button1Click()
{
    if (results_ && flow_.StepCount() == 0) {
        if (!results_->ReadyToStart())
            return;
        results_->Begin();
        Button1->setFocus(Qt::OtherFocusReason);
    }
    flow_.NextQuestion();
    if (results_ && flow_.Finished())
        results_->Keep(flow_);
    Label2->hide();
    Label3->hide();
}

void TForm11::Button2Click()
{
    // Ending takes effect once the event loop has control again; until then
    // the window stays on screen to fade out.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    FadeOutAndHide(*this, kExitFade);
    // Clicks and keys that came during the fade are still to be delivered,
    // and the window is gone: a second «Выход» would run a second fade.
    setEnabled(false);
}

void TForm11::Button1MouseMove()
{
    SetHint(*Label2, kEnlargedHintPointSize, kLabel2EnlargedLeft);
}

void TForm11::Button2MouseMove()
{
    SetHint(*Label3, kEnlargedHintPointSize, kLabel3EnlargedLeft);
}

void TForm11::Label1MouseMove()
{
    SetHint(*Label2, kHintPointSize, kLabel2Place.x());
    SetHint(*Label3, kHintPointSize, kLabel3Place.x());
}

void TForm11::SetHint(QLabel &hint, int points, int left)
{
    SetPointSize(hint, points, shrink_);
    hint.adjustSize();   // the hint grows to the right of its left edge
    hint.move(Scaled(left, shrink_), hint.y());
}

QRadioButton *TForm11::Option(int option) const
{
    const std::array options{RadioButton1, RadioButton2, RadioButton3, RadioButton4};
    return options.at(option - 1);
}

void TForm11::ShowStart(const StartScreen &screen)
{
    Button1->setText(LiteralButtonCaption(screen.button1Caption));
    for (int option = 1; option <= kAnswerCount; ++option)
        Option(option)->hide();
}

void TForm11::ShowQuestion(const QuestionScreen &screen)
{
    ShowOptionsUnchecked();
    const ShownText question = ShownInLabel1(screen.question, kQuestionTextPixels, shrink_);
    ShowIn(*Label1, question);
    for (int option = 1; option <= kAnswerCount; ++option)
        ShowIn(*Option(option), ShownInOption(screen.answers.at(option - 1), option, shrink_));
    Button1->setText(LiteralButtonCaption(screen.button1Caption));
    // For a student who cannot see the screen: the question names the group
    // of its answers and is Button1's description, and Button1, which keeps
    // the focus through the press, is presented afresh, so that a screen
    // reader says the question without being asked, and again whenever the
    // focus comes back to Button1.
    Answers->SetQuestion(question.whole);
    Button1->setAccessibleDescription(question.whole);
    PresentFocusAfresh(*Button1);
}

void TForm11::ShowResult(const ResultScreen &screen)
{
    ShowOptionsUnchecked();
    if (screen.colour) {
        QPalette palette = Label1->palette();
        palette.setColor(QPalette::WindowText, ColourOf(*screen.colour, this->palette()));
        Label1->setPalette(palette);
    }
    ShowIn(*Label1, ShownInLabel1(screen.caption, PointsToPixels(screen.pointSize, Label1->logicalDpiY()),
                                  shrink_));
    // No question is asked any more. The focus goes to the window (Disable),
    // where a screen reader reads the result; the last answers stay on the
    // screen, greyed, and no longer take the focus.
    Answers->SetQuestion(QString());
    Button1->setAccessibleDescription(QString());
    Disable(*Button1);
    for (int option = 1; option <= kAnswerCount; ++option)
        Disable(*Option(option));
}

void TForm11::ShowOptionsUnchecked()
{
    for (int option = 1; option <= kAnswerCount; ++option) {
        QRadioButton *button = Option(option);
        button->show();
        // Qt refuses to uncheck the checked member of an exclusive group.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
    }
}

int TForm11::CheckedOption() const
{
    for (int option = 1; option <= kAnswerCount; ++option)
        if (Option(option)->isChecked())
            return option;
    return 0;
}
