// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "window_accessible.h"

#include "accessible_factory.h"
#include "form11.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWindow>

namespace {

class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const QWindow *onScreen = widget()->windowHandle();
        if (!onScreen || !onScreen->isVisible())
            state.invisible = true;
        return state;
    }
};

} // namespace

void PublishWindowAsDialog()
{
    PublishAccessible<TForm11, WindowAccessible>();
}
