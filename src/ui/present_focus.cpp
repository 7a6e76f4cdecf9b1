// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "present_focus.h"

#include <QAccessible>
#include <QWidget>

void PresentFocusAfresh(QWidget &control)
{
    if (!control.hasFocus())
        return;
    // A screen reader drops a focus event for the object it holds as focused
    // already (Orca compares the two), and with Qt 6.4 it cannot hear of a
    // changed name or description either: the change event carries the
    // object, not the text (Orca: "bad content sent to speak()"). A new
    // accessible object for the control is news to it; the old one is gone,
    // so it cannot be taken for the same.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(&control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
