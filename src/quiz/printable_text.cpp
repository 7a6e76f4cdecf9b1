// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "printable_text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Works through UTF-16 units one at a time, putting out one unit for each it reads, so `limit`
// counts units and a surrogate pair takes two of them.
QString Printable(const QString &text, qsizetype limit)
{
    QString shown;
    const qsizetype length = limit < 0 ? text.size() : std::min(text.size(), limit);
    shown.reserve(length + 1);
    for (qsizetype i = 0; i < length; ++i) {
        const char16_t c = text.at(i).unicode();
        // Looks ahead in the whole text, not just up to `length`, so a pair that the cut splits is
        // not taken for a lone half.
        const bool pairStart = QChar::isHighSurrogate(c) && i + 1 < text.size()
                               && text.at(i + 1).isLowSurrogate();
        const bool pairEnd = QChar::isLowSurrogate(c) && i > 0 && text.at(i - 1).isHighSurrogate();
        // For example, ESC (0x1B) becomes U+241B.
        if (c < 0x20)
            shown += QChar(char16_t(0x2400 + c));
        else if (c == 0x7F)
            shown += QChar(u'\u2421');
        else if ((c >= 0x80 && c < 0xA0) || (QChar::isSurrogate(c) && !pairStart && !pairEnd))
            shown += u"\uFFFD"_s;
        else
            shown += QChar(c);
    }
    if (length < text.size()) {
        // Lone halves are already replacement marks, so a high surrogate here is a pair's first
        // half.
        if (shown.back().isHighSurrogate())
            shown.chop(1);   // half a character would print as a wrong one
        shown += u"… (всего знаков: %1)"_s.arg(text.size());
    }
    return shown;
}

QString QuotedName(const QString &name)
{
    return u"«"_s + Printable(name, kWhole) + u"»"_s;
}
