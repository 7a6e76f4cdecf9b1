// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "captions.h"

QString LiteralButtonCaption(const QString &text)
{
    QString caption = text;
    // "A&B" becomes "A&&B", which Qt draws as "A&B".
    return caption.replace(u'&', QStringLiteral("&&"));
}

QString LabelLines(const QString &text)
{
    QString lines;
    lines.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != u'\n' && c != u'\r') {
            lines.append(c);
            continue;
        }
        lines.append(u'\n');
        // Only two different break characters make a pair: CR LF gives one break, but LF LF stays
        // two, so blank lines survive.
        const bool pair = i + 1 < text.size() && text.at(i + 1) != c
                          && (text.at(i + 1) == u'\n' || text.at(i + 1) == u'\r');
        if (pair)
            ++i;
    }
    return lines;
}

QString VisiblePart(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    // The last unit kept would be half a pair, so it goes too; a limit of 0 must not reach at(-1).
    if (limit > 0 && text.at(limit - 1).isHighSurrogate())
        --limit;
    return text.left(limit);
}
