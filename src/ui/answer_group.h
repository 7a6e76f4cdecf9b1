// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QWidget>

// The parent of the four answer options, so that a screen reader meets them
// as one group: named by the question they answer, each option "k of 4".
// (Among the window's other controls it would count them 4 to 7 of 9.)
//
// On the screen it is nothing of its own: it covers the window as Label1
// does, draws nothing, and takes the pointer only in the band the options
// lie in, where it stands for Label1 between them; above and below it the
// hints and Label1 get the pointer as they would without it.
class AnswerGroup : public QWidget
{
    Q_OBJECT

public:
    explicit AnswerGroup(QWidget &window);

    // Takes the pointer only over the band the options span; called once
    // they are in their places.
    void CoverOptions();

    // The question the options answer, whole, as a screen reader names the
    // group; empty when no question is on screen.
    void SetQuestion(const QString &question);
};
