// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtMath>

#include <algorithm>

// The design's pixels laid out `shrink` times as large: 1, but on a screen
// too small for the design even at one device pixel to each of the window's
// pixels. (Down to that, the desktop's scale and a smaller one where the
// window would not fit go through Qt's own scaling, which paints no smaller.)

inline int Scaled(int pixels, qreal shrink)
{
    return std::max(1, qRound(pixels * shrink));
}

inline QPoint Scaled(QPoint place, qreal shrink)
{
    return {qRound(place.x() * shrink), qRound(place.y() * shrink)};
}

// Each edge where it falls, so that controls side by side stay so.
inline QRect Scaled(QRect rect, qreal shrink)
{
    const QPoint topLeft = Scaled(rect.topLeft(), shrink);
    const QPoint end = Scaled(rect.topLeft() + QPoint(rect.width(), rect.height()), shrink);
    return {topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())};
}

// A window's size: never larger than the room it was made for.
inline QSize Scaled(QSize size, qreal shrink)
{
    return {qFloor(size.width() * shrink), qFloor(size.height() * shrink)};
}
