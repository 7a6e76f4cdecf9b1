// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QAccessible>

// Has Qt give every `Widget` an `Accessible` (constructed from the widget)
// as its accessible object, from the first call on; later calls do nothing.
template <typename Widget, typename Accessible>
void PublishAccessible()
{
    static const bool installed = [] {
        QAccessible::installFactory([](const QString &, QObject *object) -> QAccessibleInterface * {
            if (auto *widget = qobject_cast<Widget *>(object))
                return new Accessible(widget);
            return nullptr;
        });
        return true;
    }();
    (void)installed;
}
