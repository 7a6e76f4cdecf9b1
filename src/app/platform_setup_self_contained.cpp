// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The self-contained Linux program's Qt has the X platform alone, built
// without Xlib. With no X display to reach (a Wayland desktop without
// XWayland, a text console, a remote shell without X forwarding) Qt would
// abort the program with a core dump and nothing that a teacher can act
// on; the program says what it needs instead.

#include "platform_setup.h"

#include "platform_fonts.h"
#include "window_name_x11.h"

#include <QCoreApplication>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The display that Qt's X platform opens: the last one named by its option
// -display (or --display), read as Qt reads its options, or else $DISPLAY.
const char *DisplayName(int argc, char *argv[])
{
    const char *name = std::getenv("DISPLAY");
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view option = argv[i];
        if (option.starts_with("--"))
            option.remove_prefix(1);
        // Each of these takes the next argument as its value.
        if (option == "-display")
            name = argv[++i];
        else if (option == "-name" || option == "-visual")
            ++i;
    }
    return name;
}

// Connected and let in, as Qt will be a moment later.
bool ReachesXDisplay(const char *name)
{
    xcb_connection_t *connection = xcb_connect(name, nullptr);
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reached;
}

std::string NoXDisplayMessage(const char *name)
{
    const std::string why = name && *name
        ? std::string("к дисплею «") + name + "» подключиться не удалось"
        : std::string("переменная DISPLAY не задана");
    return "Тестирование: для окна программы нужен X-сервер или XWayland, а " + why + ".\n"
           "Запустите программу на рабочем столе X11 или на рабочем столе Wayland с XWayland.\n";
}

} // namespace

bool SetUpPlatform(int argc, char *argv[])
{
    const char *display = DisplayName(argc, argv);
    if (!ReachesXDisplay(display)) {
        std::fputs(NoXDisplayMessage(display).c_str(), stderr);
        return false;
    }
    SetUpFonts();
    // Qt writes only _NET_WM_NAME without Xlib; as it makes the application
    // object, the program starts writing WM_NAME too.
    qAddPreRoutine(WriteTitlesAsWmName);
    return true;
}
