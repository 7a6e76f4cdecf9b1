// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QtGlobal>

class AnswerGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls of the program's window, named as in its design.
struct Form11Controls
{
    // The options' parent, for screen readers (answer_group.h).
    AnswerGroup *Answers = nullptr;
    QRadioButton *RadioButton1 = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QRadioButton *RadioButton3 = nullptr;
    QRadioButton *RadioButton4 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
};

// Gives `window` the design of the program's window (title, frame, size,
// colours, fonts) and creates the controls in it, with their design captions.
Form11Controls CreateForm11Design(QWidget &window);

// Lays the window and its controls out `shrink` times as large as designed
// (design_scale.h), their fonts too: the places and sizes of the design at 1.
void LayOutForm11(QWidget &window, const Form11Controls &controls, qreal shrink);

// What the start screen adds where results are kept: the student's name and
// class, each with its label, and a note on saving the results.
struct ResultFields
{
    QLabel *NameLabel = nullptr;
    QLineEdit *NameEdit = nullptr;
    QLabel *ClassLabel = nullptr;
    QLineEdit *ClassEdit = nullptr;
    QLabel *ResultsNote = nullptr;
};

// Creates them in the window made by CreateForm11Design, in its style, hidden.
ResultFields CreateResultFields(QWidget &window, const Form11Controls &controls);

// Lays them out `shrink` times as large as designed, as LayOutForm11 the rest.
void LayOutResultFields(const ResultFields &fields, qreal shrink);
