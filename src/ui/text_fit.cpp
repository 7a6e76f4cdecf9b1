// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "text_fit.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr QChar kEllipsis = u'…';

// Room enough below for any text; the height it takes is what is measured.
constexpr int kUnbounded = 1 << 24;

// The same flags the window's label draws its question with.
constexpr int kWrappedFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

bool Fits(const QString &text, const QFontMetrics &metrics, QSize room, TextFlow flow)
{
    if (flow == TextFlow::OneLine)
        return metrics.horizontalAdvance(text) <= room.width();
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, room.width(), kUnbounded), kWrappedFlags, text);
    return bounds.height() <= room.height();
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
QString CutToFit(const QString &text, const QFontMetrics &metrics, QSize room, TextFlow flow)
{
    if (flow == TextFlow::OneLine) {
        const QString elided = metrics.elidedText(text, Qt::ElideRight, room.width());
        if (elided.endsWith(kEllipsis)) {
            // Qt measures the cut its own way, a letter either side of
            // ours with some fonts: settle it by the measure of Fits.
            qsizetype length = elided.size() - 1;
            while (length > 0 && !Fits(Start(text, length) + kEllipsis, metrics, room, flow))
                --length;
            while (length < text.size() && Fits(Start(text, length + 1) + kEllipsis, metrics, room, flow))
                ++length;
            return Start(text, length) + kEllipsis;
        }
    }
    qsizetype fitting = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fitting > 1) {
        const qsizetype middle = fitting + (tooLong - fitting) / 2;
        if (Fits(Start(text, middle) + kEllipsis, metrics, room, flow))
            fitting = middle;
        else
            tooLong = middle;
    }
    return Start(text, fitting) + kEllipsis;
}

QFontMetrics MetricsAt(const QFont &font, int pixels)
{
    QFont sized = font;
    sized.setPixelSize(pixels);
    return QFontMetrics(sized);
}

} // namespace

FittedText FitText(const QString &text, const QFont &font, QSize room, TextFlow flow)
{
    // Most texts fit as designed: one layout. A long one is tried at the
    // smallest size next, and then the largest size that fits is found by
    // halving between the two, each layout of the whole text being dear.
    const int designed = font.pixelSize();
    if (Fits(text, MetricsAt(font, designed), room, flow))
        return {designed, text, false};
    const int smallest = std::min(designed, kSmallestTextPixels);
    const QFontMetrics smallestMetrics = MetricsAt(font, smallest);
    if (smallest == designed || !Fits(text, smallestMetrics, room, flow))
        return {smallest, CutToFit(text, smallestMetrics, room, flow), true};
    int fitting = smallest;
    int tooLarge = designed;
    while (tooLarge - fitting > 1) {
        const int middle = (fitting + tooLarge) / 2;
        if (Fits(text, MetricsAt(font, middle), room, flow))
            fitting = middle;
        else
            tooLarge = middle;
    }
    return {fitting, text, false};
}
