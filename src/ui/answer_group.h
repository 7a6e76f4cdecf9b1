// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QList>
#include <QWidget>

// The parent of the four answer options, so that a screen reader meets them
// as one group: named by the question they answer, each option "k of 4".
// (Among the window's other controls it would count them 4 to 7 of 9.)
//
// On the screen it is nothing of its own: it covers the window as Label1
// does, draws nothing, and takes the pointer only where an option is shown.
// Everywhere else, between the options too, the pointer is on what lies
// under it, Label1 or a hint, as if there were no group. A screen reader
// finds the group where the shown options are, and none while none is.
class AnswerGroup : public QWidget
{
    Q_OBJECT

public:
    explicit AnswerGroup(QWidget &window);

    // Follows its options as they are shown and hidden; called once they
    // are all made.
    void HoldOptions();

    // The question the options answer, whole, as a screen reader names the
    // group; empty when no question is on screen.
    void SetQuestion(const QString &question);

    // The options on the screen now, in their order: where the group takes
    // the pointer, and where a screen reader finds it.
    QList<QWidget *> ShownOptions() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void TakeThePointerWhereOptionsAre();
};
