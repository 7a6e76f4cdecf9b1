// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window as designed: places and sizes in pixels at 96 ppi (Qt's own
// high-DPI scaling takes care of other screens), font heights in pixels.

#include "form11_design.h"

#include "design_fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kLabel2Caption = QStringLiteral("Для начала теста нажмите \"Начать тест\"  ");
const QString kLabel3Caption = QStringLiteral("Для завершения теста нажмите \"Выход\"  ");
const QString kButton1DesignCaption = QStringLiteral("Следующий вопрос");
const QString kButton2Caption = QStringLiteral("Выход");

constexpr QSize kClientSize{920, 457};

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
    option->setFont(SansSerifFont(19));
    option->setGeometry(geometry);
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
    c.Label1->setFont(SansSerifFont(19));
    c.Label1->setGeometry(0, 0, 921, 457);
    c.Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    c.Label1->setWordWrap(true);
    c.Label1->setMouseTracking(true);

    c.Label2 = HintLabel(&window, kLabel2Caption, {264, 40});
    c.Label3 = HintLabel(&window, kLabel3Caption, {272, 82});

    c.RadioButton1 = AnswerOption(&window, {112, 152, 793, 17});
    c.RadioButton2 = AnswerOption(&window, {112, 184, 801, 17});
    c.RadioButton3 = AnswerOption(&window, {112, 216, 801, 17});
    c.RadioButton4 = AnswerOption(&window, {112, 248, 801, 17});

    c.Button1 = ActionButton(&window, kButton1DesignCaption, {248, 400, 177, 25});
    c.Button2 = ActionButton(&window, kButton2Caption, {480, 400, 177, 25});
    // The tab order is the creation order of the options and buttons.
    return c;
}
