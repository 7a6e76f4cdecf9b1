// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "window_accessible.h"

#include "accessible_factory.h"
#include "form11.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// Gives TForm11 an accessible interface with the role fixed as QAccessible::Dialog; whatever else
// a screen reader asks is still answered by QAccessibleWidget.
class WindowAccessible : public QAccessibleWidget
{
public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Dialog) {}
};

} // namespace

void PublishWindowAsDialog()
{
    PublishAccessible<TForm11, WindowAccessible>();
}
