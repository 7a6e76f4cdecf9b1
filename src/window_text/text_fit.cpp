// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "text_fit.h"

#include <QFontMetrics>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr QChar kEllipsis = u'…';

// Room enough below for any text; the height it takes is what is measured.
constexpr int kUnbounded = 1 << 24;

// The same flags the window's label draws its question with.
constexpr int kWrappedFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

// `text` with a line break put in wherever a word is too long for a line
// of `width` pixels by itself: there it is broken at the line's edge, as
// WrapAtWordBoundaryOrAnywhere does. A label wrapping at word breaks alone
// lets such a word run out on both sides of a centred line. Words that fit
// a line are left whole, so that the label then breaks every line where
// this layout does.
QString BrokenWithin(const QString &text, const QFont &font, int width)
{
    QString lines = text;
    lines.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QList<qsizetype> breaks;
    QTextBoundaryFinder breakable(QTextBoundaryFinder::Line, lines);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const qsizetype end = line.textStart() + line.textLength();
        if (end == 0 || end >= lines.size() || lines.at(end) == QChar::LineSeparator
            || lines.at(end - 1) == QChar::LineSeparator)
            continue;   // the text's own line break, or its end
        breakable.setPosition(end);
        if (!breakable.isAtBoundary())
            breaks << end;
    }
    layout.endLayout();
    QString broken = text;
    for (auto at = breaks.crbegin(); at != breaks.crend(); ++at)
        broken.insert(*at, u'\n');
    return broken;
}

// The text as the control is given it: a question with its long words broken.
QString AsGiven(const QString &text, const QFont &font, QSize room, TextFlow flow)
{
    return flow == TextFlow::Wrapped ? BrokenWithin(text, font, room.width()) : text;
}

bool Fits(const QString &text, const QFont &font, QSize room, TextFlow flow)
{
    const QFontMetrics metrics(font);
    if (flow == TextFlow::OneLine)
        return metrics.horizontalAdvance(text) <= room.width();
    const QRect bounds = metrics.boundingRect(QRect(0, 0, room.width(), kUnbounded), kWrappedFlags,
                                              AsGiven(text, font, room, flow));
    return bounds.height() <= room.height() && bounds.width() <= room.width();
}

// The start of `text`, `length` units long but never ending inside a
// surrogate pair, without the blanks before the cut.
QString Start(const QString &text, qsizetype length)
{
    if (length > 0 && length < text.size() && text.at(length - 1).isHighSurrogate())
        --length;
    QString start = text.left(length);
    while (!start.isEmpty() && start.back().isSpace())
        start.chop(1);
    return start;
}

// The longest start of `text` that fits with "…" after it. On one line,
// Qt's own elision, which shapes the text once; wrapped, a halving search,
// as the fit grows with the length.
QString CutToFit(const QString &text, const QFont &font, QSize room, TextFlow flow)
{
    if (flow == TextFlow::OneLine) {
        const QString elided = QFontMetrics(font).elidedText(text, Qt::ElideRight, room.width());
        if (elided.endsWith(kEllipsis)) {
            // Qt measures the cut its own way, a letter either side of
            // ours with some fonts: settle it by the measure of Fits.
            qsizetype length = elided.size() - 1;
            while (length > 0 && !Fits(Start(text, length) + kEllipsis, font, room, flow))
                --length;
            while (length < text.size() && Fits(Start(text, length + 1) + kEllipsis, font, room, flow))
                ++length;
            return Start(text, length) + kEllipsis;
        }
    }
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (Fits(Start(text, middle) + kEllipsis, font, room, flow))
            fitting = middle;
        else
            tooLong = middle;
    }
    return Start(text, fitting) + kEllipsis;
}

QFont FontAt(const QFont &font, int pixels)
{
    QFont sized = font;
    sized.setPixelSize(pixels);
    return sized;
}

} // namespace

FittedText FitText(const QString &text, const QFont &font, QSize room, TextFlow flow,
                   int smallestAllowed)
{
    // Most texts fit as designed: one layout. A long one is tried at the
    // smallest size next, and then the largest size that fits is found by
    // halving between the two, each layout of the whole text being dear.
    const int designed = font.pixelSize();
    const auto fitted = [&](int pixels, const QString &shown, bool cut) {
        return FittedText{pixels, AsGiven(shown, FontAt(font, pixels), room, flow), cut};
    };
    if (Fits(text, FontAt(font, designed), room, flow))
        return fitted(designed, text, false);
    const int smallest = std::min(designed, smallestAllowed);
    const QFont smallestFont = FontAt(font, smallest);
    if (smallest == designed || !Fits(text, smallestFont, room, flow))
        return fitted(smallest, CutToFit(text, smallestFont, room, flow), true);
    int fitting = smallest;
    int tooLarge = designed;
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        if (Fits(text, FontAt(font, middle), room, flow))
            fitting = middle;
        else
            tooLarge = middle;
    }
    return fitted(fitting, text, false);
}
