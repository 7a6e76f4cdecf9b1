// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "window_accessible.h"

#include "answer_group.h"
#include "form11.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}
};

// The answers as a group, where the options are, and there only while they are.
class AnswerGroupAccessible : public QAccessibleWidget
{
public:
    explicit AnswerGroupAccessible(QWidget *group) : QAccessibleWidget(group, QAccessible::Grouping)
    {
    }

    QRect rect() const override
    {
        QRect shown;
        for (int i = 0; i < childCount(); ++i)
            if (!child(i)->state().invisible)
                shown |= child(i)->rect();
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

QAccessibleInterface *WindowFactory(const QString &, QObject *object)
{
    if (auto *form = qobject_cast<TForm11 *>(object))
        return new WindowAccessible(form);
    if (auto *group = qobject_cast<AnswerGroup *>(object))
        return new AnswerGroupAccessible(group);
    return nullptr;
}

} // namespace

void PublishWindowAsDialog()
{
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
}
