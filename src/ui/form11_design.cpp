// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window as designed: its controls at their places (form11_places.h),
// font heights in pixels.

#include "form11_design.h"

#include "design_fonts.h"
#include "form11_places.h"
#include "shown_text.h"
#include "test_flow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kLabel2Caption = QStringLiteral("Для начала теста нажмите \"Начать тест\"  ");
const QString kLabel3Caption = QStringLiteral("Для завершения теста нажмите \"Выход\"  ");
const QString kButton2Caption = QStringLiteral("Выход");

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

    // The workspace colour: what Qt's own MDI area paints its background with.
    QPalette workspace = window.palette();
    workspace.setColor(QPalette::Window, workspace.color(QPalette::Dark));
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

    c.RadioButton1 = AnswerOption(&window, kRadioButton1Geometry);
    c.RadioButton2 = AnswerOption(&window, kRadioButton2Geometry);
    c.RadioButton3 = AnswerOption(&window, kRadioButton3Geometry);
    c.RadioButton4 = AnswerOption(&window, kRadioButton4Geometry);

    c.Button1 = ActionButton(&window, QString::fromUtf16(kNextCaption), kButton1Geometry);
    c.Button2 = ActionButton(&window, kButton2Caption, kButton2Geometry);
    // The tab order is the creation order of the options and buttons.
    return c;
}
