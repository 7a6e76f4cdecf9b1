// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "shown_text.h"

#include "design_fonts.h"
#include "design_scale.h"
#include "empty_boxes.h"
#include "form11_places.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

#include <array>

namespace {

// More characters than the controls can show of any text that takes room:
// Label1 has room for some 24 lines of 921 pixels at its smallest font, an
// option for one line of 801 pixels, and a visible character takes a pixel
// or more. Characters that take none (zero-width spaces, combining marks)
// count too, so a line that starts with tens of thousands of them shows
// less than the label could hold; laying out a hundred megabytes to find
// out is what the cut is there to avoid.
constexpr qsizetype kLabel1TextLimit = 32 * 1024;
constexpr qsizetype kOptionTextLimit = 2 * 1024;

// The start of a text, at most `limit` UTF-16 units long and never cut
// inside a surrogate pair. A control lays out all the text it is given, even
// what it can never show; a stored line may run to a hundred megabytes.
QString VisiblePart(const QString &text, qsizetype limit)
{
    if (text.size() <= limit)
        return text;
    if (limit > 0 && text.at(limit - 1).isHighSurrogate())
        --limit;
    return text.left(limit);
}

// Every line break the test writes (LF CR, CR LF, a lone LF or CR) as one
// line break of the label.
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
        const bool pair = i + 1 < text.size() && text.at(i + 1) != c
                          && (text.at(i + 1) == u'\n' || text.at(i + 1) == u'\r');
        if (pair)
            ++i;
    }
    return lines;
}

// How far accents over capitals reach above the ascent of the line, at a
// height of `pixels`, in the face that draws texts with accents, where a
// control would cut them off: Ё with an accent over its dots is the highest
// a Russian text goes. The faces' letters themselves stay below.
int AccentRoom(int pixels)
{
    const QString highest = QStringLiteral("\u0401\u0301\u0401\u0300\u0419\u0301");
    // Glyph by glyph, each where shaping put it: Qt's own bounding boxes
    // leave out how far an accent is moved up.
    QTextLayout layout(highest, SansSerifFontFor(highest, pixels));
    layout.beginLayout();
    layout.createLine();   // at the top: a glyph above its ascent reaches above 0
    layout.endLayout();
    qreal top = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            top = std::min(top, positions.at(i).y() + run.rawFont().boundingRect(glyphs.at(i)).top());
    }
    // A pixel for the anti-aliased edge.
    return top < 0 ? qCeil(-top) + 1 : 0;
}

constexpr QRect OptionDesign(int option)
{
    return std::array{kRadioButton1Geometry, kRadioButton2Geometry, kRadioButton3Geometry,
                      kRadioButton4Geometry}
        .at(option - 1);
}

static_assert([] {
    for (int option = 1; option <= 4; ++option)
        if (OptionDesign(option).width() < OptionDesign(kNarrowestOption).width())
            return false;
    return true;
}());

} // namespace

ShownText ShownInLabel1(const QString &text, int designPixels, qreal shrink)
{
    const QString whole = LabelLines(VisiblePart(text, kLabel1TextLimit));
    const int pixels = Scaled(designPixels, shrink);
    const QRect label1 = Scaled(kLabel1Geometry, shrink);
    // Room above for accents over capitals on the first line, at the size
    // the text is meant for, the largest it is drawn at. Label1 is a pixel
    // wider than the client area; a line of a long word broken at its edge
    // would lose that pixel's column.
    const int beyond = std::max(0, label1.right() + 1 - Scaled(kClientSize, shrink).width());
    const QMargins margins(0, AccentRoom(pixels), beyond, 0);
    const QSize room(label1.width() - beyond,
                     OptionGeometry(kRadioButton1Geometry, shrink).top() - label1.top() - margins.top());
    const FittedText fitted = FitText(whole, SansSerifFontFor(whole, pixels), room, TextFlow::Wrapped,
                                      Scaled(kSmallestTextPixels, shrink));
    return {whole, fitted, margins, SansSerifFontFor(whole, fitted.pixelSize)};
}

ShownText ShownInOption(const QString &answerText, int option, qreal shrink)
{
    const QString whole = VisiblePart(answerText, kOptionTextLimit);
    const QRect design = Scaled(OptionDesign(option), shrink);
    // One line: only the width past the round mark counts, a mark of the
    // system's style, which does not shrink with the design.
    const QSize room(design.width() - kOptionTextIndent, design.height());
    const FittedText fitted =
        FitText(whole, SansSerifFontFor(whole, Scaled(kQuestionTextPixels, shrink)), room,
                TextFlow::OneLine, Scaled(kSmallestTextPixels, shrink));
    return {whole, fitted, QMargins(), SansSerifFontFor(whole, fitted.pixelSize)};
}

QList<char32_t> ShownAsBoxes(const ShownText &shown)
{
    // Which face draws a character does not depend on the size.
    return CharactersShownAsBoxes(shown.whole, shown.font);
}

bool DrawsNothing(const ShownText &shown)
{
    return !DrawsInk(shown.whole, shown.font);
}

QString DrawnOrder(const ShownText &shown)
{
    return InDrawnOrder(shown.whole, shown.font);
}

QString LiteralButtonCaption(const QString &text)
{
    QString caption = text;
    return caption.replace(u'&', QStringLiteral("&&"));
}

QRect OptionGeometry(QRect designed, qreal shrink)
{
    const QRect design = Scaled(designed, shrink);
    const int pixels = Scaled(kQuestionTextPixels, shrink);
    // Room above the line for accents over capitals, and as much below, so
    // that the option's text, centred, stays on the design's middle line.
    const int accents = AccentRoom(pixels);
    const int height = QFontMetrics(SansSerifFont(pixels)).height() + 2 * accents;
    // Twice the middle line, to stay in whole pixels.
    const int top = (2 * design.top() + design.height() - height) / 2;
    return {design.left(), top, design.width(), height};
}
