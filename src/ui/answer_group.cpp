// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "answer_group.h"

#include <QEvent>
#include <QRegion>

AnswerGroup::AnswerGroup(QWidget &window) : QWidget(&window)
{
    setGeometry(window.rect());
}

void AnswerGroup::HoldOptions()
{
    for (QWidget *option : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        option->installEventFilter(this);
    TakeThePointerWhereOptionsAre();
}

void AnswerGroup::SetQuestion(const QString &question)
{
    setAccessibleName(question);
}

bool AnswerGroup::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        TakeThePointerWhereOptionsAre();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void AnswerGroup::TakeThePointerWhereOptionsAre()
{
    QRegion shown;
    for (const QWidget *option : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!option->isHidden())
            shown += option->geometry();
    // An empty mask would be no mask, the whole window.
    setAttribute(Qt::WA_TransparentForMouseEvents, shown.isEmpty());
    if (!shown.isEmpty())
        setMask(shown);
}
