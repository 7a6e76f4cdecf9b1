// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window as designed: its controls at their places (form11_places.h),
// font heights in pixels.

#include "form11_design.h"

#include "answer_group.h"
#include "design_fonts.h"
#include "form11_places.h"
#include "shown_text.h"
#include "test_flow.h"
#include "workspace_colour.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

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

QLabel *HintLabel(QWidget *parent, const QString &caption, QPoint place)
{
    auto *label = new QLabel(caption, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(CalligraphicFont(27));
    label->move(place);
    label->adjustSize();
    return label;
}

QRadioButton *AnswerOption(QWidget *parent, QRect geometry)
{
    auto *option = new QRadioButton(parent);
    option->setFont(SansSerifFont(kQuestionTextPixels));
    option->setGeometry(OptionGeometry(geometry));
    // An option is a window of its own over Label1, painted in the window's
    // colour, and covers the question text behind it.
    option->setBackgroundRole(QPalette::Window);
    option->setAutoFillBackground(true);
    return option;
}

QPushButton *ActionButton(QWidget *parent, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setFont(SansSerifFont(17));
    button->setGeometry(geometry);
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
    window.setFixedSize(kClientSize);   // placed in the middle of the screen when first shown

    // The system's workspace colour.
    QPalette workspace = window.palette();
    workspace.setColor(QPalette::Window, WorkspaceColour(workspace));
    window.setPalette(workspace);
    window.setAutoFillBackground(true);
    window.setFont(SansSerifFont(11));

    Form11Controls c;

    // Creation order is stacking order: Label1 lies under everything else.
    c.Label1 = new QLabel(&window);
    c.Label1->setTextFormat(Qt::PlainText);
    c.Label1->setFont(SansSerifFont(kQuestionTextPixels));
    c.Label1->setGeometry(kLabel1Geometry);
    c.Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.Label1->setWordWrap(true);
    c.Label1->setMouseTracking(true);

    c.Label2 = HintLabel(&window, kLabel2Caption, kLabel2Place);
    c.Label3 = HintLabel(&window, kLabel3Caption, kLabel3Place);

    // The options in one group of their own, which shares the window's
    // places: one parent keeps them one exclusive group, as the window did.
    c.Answers = new AnswerGroup(window);
    c.RadioButton1 = AnswerOption(c.Answers, kRadioButton1Geometry);
    c.RadioButton2 = AnswerOption(c.Answers, kRadioButton2Geometry);
    c.RadioButton3 = AnswerOption(c.Answers, kRadioButton3Geometry);
    c.RadioButton4 = AnswerOption(c.Answers, kRadioButton4Geometry);
    c.Answers->HoldOptions();

    c.Button1 = ActionButton(&window, QString::fromUtf16(kNextCaption), kButton1Geometry);
    c.Button2 = ActionButton(&window, kButton2Caption, kButton2Geometry);
    // The tab order is the creation order of the options and buttons.
    return c;
}

namespace {

QLabel *FieldLabel(QWidget &window, const QString &caption, QRect geometry, QWidget *field)
{
    auto *label = new QLabel(caption, &window);
    label->setTextFormat(Qt::PlainText);
    label->setFont(SansSerifFont(kFieldTextPixels));
    label->setGeometry(geometry);
    // A screen reader names the field by its label.
    label->setBuddy(field);
    label->hide();
    return label;
}

QLineEdit *Field(QWidget &window, QRect geometry, int maxLength)
{
    auto *field = new QLineEdit(&window);
    field->setFont(SansSerifFont(kFieldTextPixels));
    field->setGeometry(geometry);
    field->setMaxLength(maxLength);
    field->hide();
    return field;
}

} // namespace

ResultFields CreateResultFields(QWidget &window, const Form11Controls &controls)
{
    ResultFields f;
    f.NameEdit = Field(window, kNameEditGeometry, kNameMaxLength);
    f.NameLabel = FieldLabel(window, kNameCaption, kNameLabelGeometry, f.NameEdit);
    f.ClassEdit = Field(window, kClassEditGeometry, kClassMaxLength);
    f.ClassLabel = FieldLabel(window, kClassCaption, kClassLabelGeometry, f.ClassEdit);
    f.NameEdit->setAccessibleName(kNameCaption);
    f.ClassEdit->setAccessibleName(kClassCaption);

    f.ResultsNote = new QLabel(&window);
    f.ResultsNote->setTextFormat(Qt::PlainText);
    f.ResultsNote->setFont(SansSerifFont(kFieldTextPixels));
    f.ResultsNote->setGeometry(kResultsNoteGeometry);
    f.ResultsNote->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    f.ResultsNote->setWordWrap(true);
    f.ResultsNote->hide();

    // The name, then the class, then «Начать тест!».
    QWidget::setTabOrder(controls.RadioButton4, f.NameEdit);
    QWidget::setTabOrder(f.NameEdit, f.ClassEdit);
    QWidget::setTabOrder(f.ClassEdit, controls.Button1);
    return f;
}
