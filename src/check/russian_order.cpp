// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "russian_order.h"

#include <QList>

#include <algorithm>
#include <compare>

namespace {

// Where a character sorts at the first level. Below 0x80 (digits, spaces,
// signs) by its code; then the Cyrillic letters, then the Latin ones, then
// everything else by its code.
uint PrimaryWeight(QChar c)
{
    const char16_t folded = c.toCaseFolded().unicode();
    if (folded == u'ё')
        return PrimaryWeight(QChar(u'е'));
    if (folded >= u'а' && folded <= u'я')
        return 0x100 + (folded - u'а');
    if (folded >= u'a' && folded <= u'z')
        return 0x200 + (folded - u'a');
    if (folded < 0x80)
        return folded;
    return 0x10000 + folded;
}

QList<uint> Weights(const QString &text, int level)
{
    QList<uint> weights;
    weights.reserve(text.size());
    for (const QChar c : text) {
        switch (level) {
        case 1:
            weights << PrimaryWeight(c);
            break;
        case 2:   // Ё after Е
            weights << ((c == u'ё' || c == u'Ё') ? 1u : 0u);
            break;
        default:  // small before capital
            weights << (c.isUpper() ? 1u : 0u);
            break;
        }
    }
    return weights;
}

} // namespace

bool RussianBefore(const QString &a, const QString &b)
{
    for (int level = 1; level <= 3; ++level) {
        const QList<uint> wa = Weights(a, level);
        const QList<uint> wb = Weights(b, level);
        const auto order = std::lexicographical_compare_three_way(wa.begin(), wa.end(), wb.begin(), wb.end());
        if (order != 0)
            return order < 0;
    }
    return a < b;
}

QString SameStudentKey(const QString &name, const QString &schoolClass)
{
    const auto key = [](const QString &text) {
        return text.simplified().toCaseFolded().replace(u'ё', u'е');
    };
    return key(name) + u'\n' + key(schoolClass);
}
