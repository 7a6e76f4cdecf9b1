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

// The longest start of `text` that fits with "…" after it: the fit grows
// with the length, so a halving search finds it in some twenty layouts.
QString CutToFit(const QString &text, const QFontMetrics &metrics, QSize room, TextFlow flow)
{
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

} // namespace

FittedText FitText(const QString &text, const QFont &font, QSize room, TextFlow flow)
{
    QFont sized = font;
    const int designed = font.pixelSize();
    for (int pixels = designed; pixels >= kSmallestTextPixels; --pixels) {
        sized.setPixelSize(pixels);
        if (Fits(text, QFontMetrics(sized), room, flow))
            return {pixels, text, false};
    }
    const int smallest = std::min(designed, kSmallestTextPixels);
    sized.setPixelSize(smallest);
    return {smallest, CutToFit(text, QFontMetrics(sized), room, flow), true};
}
