// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QMarginsF>
#include <QSizeF>

class QScreen;

// The scale (device pixels to a window's own pixel) at which a window of
// `client` pixels, with a frame of `frame` device pixels round it, is
// shown in `available` device pixels: the desktop's own scale where the
// framed window fits at it, else the largest at which it fits.
qreal FittingScale(QSizeF client, QMarginsF frame, QSizeF available, qreal desktopScale);

// Makes `scale` the scale of the windows on `screen`, as a desktop setting
// of that scale would: places, sizes and fonts of every window there, frame
// and style included, follow it.
void SetScreenScale(QScreen &screen, qreal scale);
