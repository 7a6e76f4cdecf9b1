// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "empty_boxes.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <vector>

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

// Glyph 0 is the box. A blank glyph has no outline, and none of its pixels
// is drawn; a bitmap one (an emoji) has no outline but pixels. Its extent
// says nothing: Windows gives a blank glyph a box of a pixel.
bool HasInk(const QRawFont &face, quint32 glyph)
{
    if (glyph == 0 || !face.pathForGlyph(glyph).isEmpty())
        return true;
    const QImage pixels = face.alphaMapForGlyph(glyph, QRawFont::PixelAntialiasing);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (qAlpha(pixels.pixel(x, y)) != 0 || qGray(pixels.pixel(x, y)) != 0)
                return true;
        }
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

bool DrawsInk(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        for (const quint32 glyph : run.glyphIndexes()) {
            if (HasInk(face, glyph))
                return true;
        }
    }
    return false;
}

bool IsDirectionControl(char32_t code)
{
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069) || code == 0x200E
           || code == 0x200F || code == 0x061C;
}

bool MayBeReordered(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        switch (QChar::direction(code)) {
        case QChar::DirR: case QChar::DirAL: case QChar::DirRLE: case QChar::DirRLO:
        case QChar::DirLRE: case QChar::DirLRO: case QChar::DirPDF: case QChar::DirRLI:
        case QChar::DirLRI: case QChar::DirFSI: case QChar::DirPDI:
            return true;
        default:
            if (IsDirectionControl(code))
                return true;
        }
    }
    return false;
}

namespace {

// One paragraph in the order its characters are drawn: each character,
// with the marks that combine with it, where the layout put its leftmost glyph.
QString ParagraphInDrawnOrder(const QString &paragraph, const QFont &font)
{
    QTextLayout layout(paragraph, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    struct Piece
    {
        qreal left;
        QString characters;
    };
    std::vector<Piece> pieces;
    for (int start = 0; start < paragraph.size();) {
        const int end = std::max(layout.nextCursorPosition(start), start + 1);
        std::optional<qreal> left;
        for (const QGlyphRun &run : layout.glyphRuns(start, end - start)) {
            for (const QPointF &position : run.positions())
                left = std::min(left.value_or(position.x()), position.x());
        }
        QString characters = paragraph.mid(start, end - start);
        characters.removeIf([](QChar c) { return IsDirectionControl(c.unicode()); });
        if (left && !characters.isEmpty())
            pieces.push_back({*left, characters});
        start = end;
    }
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Piece &x, const Piece &y) { return x.left < y.left; });
    QString drawn;
    for (const Piece &piece : pieces)
        drawn += piece.characters;
    return drawn;
}

} // namespace

QString InDrawnOrder(const QString &text, const QFont &font)
{
    if (!MayBeReordered(text))
        return text;
    QStringList paragraphs = text.split(u'\n');
    for (QString &paragraph : paragraphs)
        paragraph = ParagraphInDrawnOrder(paragraph, font);
    return paragraphs.join(u'\n');
}
