// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window as designed: its controls at their places (form11_places.h),
// font heights in pixels.

#include "form11_design.h"

#include "answer_group.h"
#include "design_fonts.h"
#include "design_scale.h"
#include "form11_places.h"
#include "shown_text.h"
#include "test_flow.h"
#include "workspace_colour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>

namespace {

const QString kLabel2Caption = QStringLiteral("Для начала теста нажмите \"Начать тест\"  ");
const QString kLabel3Caption = QStringLiteral("Для завершения теста нажмите \"Выход\"  ");
const QString kButton2Caption = QStringLiteral("Выход");
const QString kNameCaption = QStringLiteral("Фамилия и имя:");
const QString kClassCaption = QStringLiteral("Класс:");

// The fields' text and labels in the buttons' letters.
constexpr int kFieldTextPixels = 17;
// Room enough for any name a class has, and no screenful.
constexpr int kNameMaxLength = 80;
constexpr int kClassMaxLength = 12;

// The hints' text height as designed: 20 points at 96 pixels per inch.
constexpr int kHintPixels = 27;

void PlaceHint(QLabel &label, QPoint place, qreal shrink)
{
    label.setFont(CalligraphicFont(Scaled(kHintPixels, shrink)));
    label.move(Scaled(place, shrink));
    label.adjustSize();
}

QLabel *HintLabel(QWidget *parent, const QString &caption)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QRadioButton *AnswerOption(QWidget *parent)
{
    auto *option = new QRadioButton(parent);
    // An option is a window of its own over Label1, painted in the window's
    // colour, and covers the question text behind it.
    option->setBackgroundRole(QPalette::Window);
    option->setAutoFillBackground(true);
    return option;
}

QPushButton *ActionButton(QWidget *parent, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setMouseTracking(true);
    // As in any dialog, Return and keypad Enter press the focused button as
    // Space does. Qt gives a button that only where it lies in a QDialog.
    button->setAutoDefault(true);
    return button;
}

} // namespace

Form11Controls CreateForm11Design(QWidget &window)
{
    window.setWindowTitle(QStringLiteral("Тестирование"));
    // A dialog frame with a title and no buttons in it. A plain QWidget, not
    // a QDialog: there is no default or cancel button, so Escape means
    // nothing here, nor does Return away from a button.
    window.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                   | Qt::WindowTitleHint);
    // The system's workspace colour.
    QPalette workspace = window.palette();
    workspace.setColor(QPalette::Window, WorkspaceColour(workspace));
    window.setPalette(workspace);
    window.setAutoFillBackground(true);

    Form11Controls c;

    // Creation order is stacking order: Label1 lies under everything else.
    c.Label1 = new QLabel(&window);
    c.Label1->setTextFormat(Qt::PlainText);
    c.Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.Label1->setWordWrap(true);
    c.Label1->setMouseTracking(true);

    c.Label2 = HintLabel(&window, kLabel2Caption);
    c.Label3 = HintLabel(&window, kLabel3Caption);

    // The options in one group of their own, which shares the window's
    // places: one parent keeps them one exclusive group, as the window did.
    c.Answers = new AnswerGroup(window);
    c.RadioButton1 = AnswerOption(c.Answers);
    c.RadioButton2 = AnswerOption(c.Answers);
    c.RadioButton3 = AnswerOption(c.Answers);
    c.RadioButton4 = AnswerOption(c.Answers);

    c.Button1 = ActionButton(&window, QString::fromUtf16(kNextCaption));
    c.Button2 = ActionButton(&window, kButton2Caption);
    // The tab order is the creation order of the options and buttons.
    LayOutForm11(window, c, 1);
    c.Answers->HoldOptions();
    return c;
}

void LayOutForm11(QWidget &window, const Form11Controls &c, qreal shrink)
{
    // Placed in the middle of the screen when first shown.
    window.setFixedSize(Scaled(kClientSize, shrink));
    window.setFont(SansSerifFont(Scaled(11, shrink)));
    c.Label1->setFont(SansSerifFont(Scaled(kQuestionTextPixels, shrink)));
    c.Label1->setGeometry(Scaled(kLabel1Geometry, shrink));
    PlaceHint(*c.Label2, kLabel2Place, shrink);
    PlaceHint(*c.Label3, kLabel3Place, shrink);
    c.Answers->setGeometry(QRect(QPoint(), Scaled(kClientSize, shrink)));
    const std::array<std::pair<QRadioButton *, QRect>, 4> options{{
        {c.RadioButton1, kRadioButton1Geometry}, {c.RadioButton2, kRadioButton2Geometry},
        {c.RadioButton3, kRadioButton3Geometry}, {c.RadioButton4, kRadioButton4Geometry}}};
    for (const auto &[option, design] : options) {
        option->setFont(SansSerifFont(Scaled(kQuestionTextPixels, shrink)));
        option->setGeometry(OptionGeometry(design, shrink));
    }
    for (const auto &[button, design] : {std::pair{c.Button1, kButton1Geometry}, std::pair{c.Button2, kButton2Geometry}}) {
        button->setFont(SansSerifFont(Scaled(17, shrink)));
        button->setGeometry(Scaled(design, shrink));
    }
}

namespace {

QLabel *FieldLabel(QWidget &window, const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, &window);
    label->setTextFormat(Qt::PlainText);
    // A screen reader names the field by its label.
    label->setBuddy(field);
    label->hide();
    return label;
}

QLineEdit *Field(QWidget &window, int maxLength)
{
    auto *field = new QLineEdit(&window);
    field->setMaxLength(maxLength);
    field->hide();
    return field;
}

} // namespace

ResultFields CreateResultFields(QWidget &window, const Form11Controls &controls)
{
    ResultFields f;
    f.NameEdit = Field(window, kNameMaxLength);
    f.NameLabel = FieldLabel(window, kNameCaption, f.NameEdit);
    f.ClassEdit = Field(window, kClassMaxLength);
    f.ClassLabel = FieldLabel(window, kClassCaption, f.ClassEdit);
    f.NameEdit->setAccessibleName(kNameCaption);
    f.ClassEdit->setAccessibleName(kClassCaption);

    f.ResultsNote = new QLabel(&window);
    f.ResultsNote->setTextFormat(Qt::PlainText);
    f.ResultsNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.ResultsNote->setWordWrap(true);
    f.ResultsNote->hide();

    // The name, then the class, then «Начать тест!».
    QWidget::setTabOrder(controls.RadioButton4, f.NameEdit);
    QWidget::setTabOrder(f.NameEdit, f.ClassEdit);
    QWidget::setTabOrder(f.ClassEdit, controls.Button1);
    LayOutResultFields(f, 1);
    return f;
}

void LayOutResultFields(const ResultFields &f, qreal shrink)
{
    const std::array<std::pair<QWidget *, QRect>, 5> places{{
        {f.NameLabel, kNameLabelGeometry}, {f.NameEdit, kNameEditGeometry},
        {f.ClassLabel, kClassLabelGeometry}, {f.ClassEdit, kClassEditGeometry},
        {f.ResultsNote, kResultsNoteGeometry}}};
    for (const auto &[widget, design] : places) {
        widget->setFont(SansSerifFont(Scaled(kFieldTextPixels, shrink)));
        widget->setGeometry(Scaled(design, shrink));
    }
}
