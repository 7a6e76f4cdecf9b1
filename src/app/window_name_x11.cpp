// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The self-contained program's Qt is built without Xlib, and then names a
// window on X only by _NET_WM_NAME. Window managers, task bars and tools
// that read the ICCCM's WM_NAME would see no title: each window's title is
// written there too, in UTF-8, whenever it is set.

#include "window_name_x11.h"

#include <QGuiApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

namespace {

void WriteWmName(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->handle())
        return;
    xcb_connection_t *connection = x11->connection();
    static const xcb_atom_t utf8 = [connection] {
        constexpr char name[] = "UTF8_STRING";
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, sizeof name - 1, name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }();
    if (utf8 == XCB_ATOM_NONE)
        return;
    const QByteArray title = window->title().toUtf8();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_NAME, utf8, 8, std::uint32_t(title.size()), title.constData());
    xcb_flush(connection);
}

class WmNames : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWindow *>(watched);
        if (window && event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            // Once for each native window, which a window gets only once.
            connect(window, &QWindow::windowTitleChanged, window, [window] { WriteWmName(window); });
            WriteWmName(window);
        }
        return false;
    }
};

} // namespace

void WriteTitlesAsWmName()
{
    if (qGuiApp)
        qGuiApp->installEventFilter(new WmNames(qGuiApp));
}
