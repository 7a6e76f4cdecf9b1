// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "answer_group.h"

#include <QRegion>

AnswerGroup::AnswerGroup(QWidget &window) : QWidget(&window)
{
    setGeometry(window.rect());
    // Between the options the pointer is over the open window, whose moves
    // the window handles as Label1's.
    setMouseTracking(true);
}

void AnswerGroup::CoverOptions()
{
    QRect band;
    for (const QWidget *option : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        band |= option->geometry();
    setMask(QRegion(band));
}

void AnswerGroup::SetQuestion(const QString &question)
{
    setAccessibleName(question);
}
