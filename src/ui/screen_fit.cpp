// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "screen_fit.h"

#include <QScreen>

// Qt 6.4: no public way to scale one screen's windows at run time; its own
// high-DPI scaling has one, private, and that is what a desktop's scale
// goes through. A public one, should a later Qt have it, would let this go.
#include <QtGui/private/qhighdpiscaling_p.h>

#include <algorithm>

qreal FittingScale(QSizeF client, QMarginsF frame, QSizeF available, qreal desktopScale)
{
    const qreal across = (available.width() - frame.left() - frame.right()) / client.width();
    const qreal down = (available.height() - frame.top() - frame.bottom()) / client.height();
    return std::max(qreal(0.01), std::min({desktopScale, across, down}));
}

void SetScreenScale(QScreen &screen, qreal scale)
{
    // Qt multiplies a screen's own factor by the one set for all screens
    // (QT_SCALE_FACTOR), which it does not tell: a known screen factor
    // shows it.
    constexpr qreal kProbe = 2;
    QHighDpiScaling::setScreenFactor(&screen, kProbe);
    const qreal allScreens = QHighDpiScaling::factor(&screen) / kProbe;
    QHighDpiScaling::setScreenFactor(&screen, scale / allScreens);
}
