// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "desktop_centre.h"

#include "screen_fit.h"

#ifdef TESTIROVANIE_X11
#include "frame_extents_x11.h"

#include <QGuiApplication>
#endif

#include <QEvent>
#include <qpa/qplatformscreen.h>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace {

#ifdef TESTIROVANIE_X11
// Long enough for a window manager on a busy machine; the window waits this
// long only where one claims to answer and then does not.
constexpr std::chrono::milliseconds kFramePatience{250};
#endif

// The window's own geometry that puts it, framed, in the middle of the area.
QRect CentredClient(QSize client, const QMarginsF &frame, const QRect &area)
{
    const QSizeF framed(client.width() + frame.left() + frame.right(),
                        client.height() + frame.top() + frame.bottom());
    const QPointF topLeft = QRectF(area).center()
                            - QPointF(framed.width() / 2, framed.height() / 2)
                            + QPointF(frame.left(), frame.top());
    return {topLeft.toPoint(), client};
}

// The frame the window will have, known before it is shown.
std::optional<QMarginsF> FrameAhead(QWidget &window)
{
#ifdef TESTIROVANIE_X11
    // The offscreen platform, too, says it is X, but has no connection.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 && x11->connection()) {
        const std::optional<QMargins> extents =
            RequestFrameExtents(x11->connection(), std::uint32_t(window.winId()), kFramePatience);
        if (!extents)
            return std::nullopt;
        // The window manager counts device pixels.
        return QMarginsF(*extents) / window.devicePixelRatioF();
    }
#endif
    // Elsewhere (Windows) Qt works the frame out from the system's metrics
    // as it creates the window. No frame yet may mean one still to come.
    const QMargins frame = window.windowHandle()->frameMargins();
    if (frame.isNull())
        return std::nullopt;
    // A frame lies outside the window. (Wine, where the window manager
    // draws the frame, tells of one a pixel inside, beside and below.)
    return QMarginsF(std::max(frame.left(), 0), std::max(frame.top(), 0),
                     std::max(frame.right(), 0), std::max(frame.bottom(), 0));
}

// The screen's available area in device pixels.
QSizeF AvailableDevicePixels(QScreen &screen)
{
    return screen.handle()->availableGeometry().size();
}

// Gives the windows on `screen` the scale `fitting` where it is below the
// desktop's, as far as Qt's scaling goes; returns what is left.
qreal ScaleDownTo(QScreen &screen, qreal fitting, qreal desktopScale)
{
    if (fitting >= desktopScale)
        return 1;
    // Qt 6.4: its painter paints no smaller than one device pixel to one of
    // the window's; the window lays itself out smaller for the rest. A Qt
    // that paints smaller would let that go.
    const qreal byQt = std::max(fitting, std::min(qreal(1), desktopScale));
    SetScreenScale(screen, byQt);
    return fitting / byQt;
}

// Where the frame cannot be known ahead, the window is placed once more as
// soon as it is on the screen and framed: a jump, but it ends up centred,
// and, as far as Qt's scaling takes it, inside the screen.
class CentreWhenFramed : public QObject
{
public:
    explicit CentreWhenFramed(QWidget &window) : QObject(&window), window_(window) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        QWindow *handle = window_.windowHandle();
        if (watched == handle && event->type() == QEvent::Expose && handle->isExposed()) {
            QScreen &screen = *window_.screen();
            const qreal scale = window_.devicePixelRatioF();
            ScaleDownTo(screen,
                        FittingScale(window_.size(), QMarginsF(handle->frameMargins()) * scale,
                                     AvailableDevicePixels(screen), scale),
                        scale);
            window_.setGeometry(CentredClient(window_.size(), QMarginsF(handle->frameMargins()),
                                              screen.availableGeometry()));
            handle->removeEventFilter(this);   // once only: the user may move it later
            deleteLater();
        }
        return false;
    }

private:
    QWidget &window_;
};

} // namespace

qreal FitToScreen(QWidget &window)
{
    // In device pixels, which the frame keeps whatever the window's scale.
    const qreal desktopScale = window.devicePixelRatioF();
    const QMarginsF frame = FrameAhead(window).value_or(QMarginsF()) * desktopScale;
    const qreal scale = FittingScale(window.size(), frame, AvailableDevicePixels(*window.screen()),
                                     desktopScale);
    return ScaleDownTo(*window.screen(), scale, desktopScale);
}

void CentreOnDesktop(QWidget &window)
{
    const std::optional<QMarginsF> frame = FrameAhead(window);
    window.setGeometry(CentredClient(window.size(), frame.value_or(QMarginsF()),
                                     window.screen()->availableGeometry()));
    if (!frame)
        window.windowHandle()->installEventFilter(new CentreWhenFramed(window));
}
