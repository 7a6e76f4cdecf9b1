// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "present_focus.h"

#include <QAccessible>
#include <QWidget>

void PresentFocusAfresh(QWidget &control)
{
    if (!control.hasFocus())
        return;
    // Qt 6.4: its AT-SPI bridge sends a changed name or description with the
    // object in place of the text, so a screen reader cannot hear of the
    // change (Orca: "bad content sent to speak()"); and a reader drops a
    // focus event for the object it holds as focused already (Orca compares
    // the two). A new accessible object for the control is news to it; the
    // old one is gone, so it cannot be taken for the same. With a Qt whose
    // change events carry the text, try a DescriptionChanged event in its
    // place: tests/desktop/screen_reader_run.py tells under Orca whether
    // this can go.
    if (QAccessibleInterface *old = QAccessible::queryAccessibleInterface(&control))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(&control, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}
