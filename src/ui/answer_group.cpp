// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "answer_group.h"

#include "accessible_factory.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QRegion>

namespace {

// The answers as a group, where the options are, and there only while they are.
class AnswerGroupAccessible : public QAccessibleWidget
{
public:
    explicit AnswerGroupAccessible(AnswerGroup *group) : QAccessibleWidget(group, QAccessible::Grouping) {}

    // Where a reader finds each option (a radio button's is where it can
    // be clicked, its mark and its text), not the option's whole width.
    QRect rect() const override
    {
        QRect shown;
        for (QWidget *option : static_cast<const AnswerGroup *>(widget())->ShownOptions())
            if (QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option))
                shown |= accessible->rect();
        return shown;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (rect().isEmpty())
            state.invisible = true;
        return state;
    }
};

} // namespace

AnswerGroup::AnswerGroup(QWidget &window) : QWidget(&window)
{
    PublishAccessible<AnswerGroup, AnswerGroupAccessible>();
    setGeometry(window.rect());
}

QList<QWidget *> AnswerGroup::ShownOptions() const
{
    QList<QWidget *> shown = findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    shown.removeIf([](const QWidget *option) { return option->isHidden(); });
    return shown;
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
    for (const QWidget *option : ShownOptions())
        shown += option->geometry();
    // An empty mask would be no mask, the whole window.
    setAttribute(Qt::WA_TransparentForMouseEvents, shown.isEmpty());
    if (!shown.isEmpty())
        setMask(shown);
}
