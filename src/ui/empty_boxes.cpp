// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "empty_boxes.h"

#include <QGlyphRun>
#include <QSet>
#include <QTextLayout>

namespace {

// Glyph 0 of every face is its "no such glyph" box; Qt draws it when the
// character's own face and all the fallbacks lack the character.
bool DrawnAsBox(const QString &character, const QFont &font)
{
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        if (run.glyphIndexes().contains(0))
            return true;
    }
    return false;
}

} // namespace

QList<char32_t> CharactersShownAsBoxes(const QString &text, const QFont &font)
{
    QList<char32_t> boxes;
    QSet<char32_t> seen;
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 1;
        char32_t code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            length = 2;
        }
        if (code != u'\n' && !seen.contains(code)) {
            seen.insert(code);
            // Each alone: a face is chosen for each character by itself.
            if (DrawnAsBox(text.mid(i, length), font))
                boxes << code;
        }
        i += length - 1;
    }
    return boxes;
}
