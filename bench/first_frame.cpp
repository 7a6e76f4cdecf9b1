// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Starts a program under the X server named by DISPLAY and tells how long it
// took from the start of its process to the first frame drawn into its window,
// and its peak resident memory by then. It watches from outside: every new
// top-level window gets a damage record as soon as it is created, and the
// first damage to a mapped one is the first frame. Mapping alone draws
// nothing: a window without a background leaves it to its client.
//
// With --managed the desktop has a window manager, which draws frames of
// its own: then only the windows it took in (reparented into a frame) count,
// and their first damage once mapped is the program's first frame.
//
// usage: first_frame [--managed] WORKDIR PROGRAM [ARGS...]
// prints: first_frame_ms=F max_rss_kib=R

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void Fail(const char *what)
{
    std::fprintf(stderr, "first_frame: %s\n", what);
    std::exit(2);
}

struct Watched
{
    xcb_damage_damage_t damage;
    bool mapped = false;
    bool managed = false;
};

} // namespace

int main(int argc, char *argv[])
{
    const bool underWindowManager = argc > 1 && std::strcmp(argv[1], "--managed") == 0;
    if (underWindowManager) {
        --argc;
        ++argv;
    }
    if (argc < 3)
        Fail("usage: first_frame [--managed] WORKDIR PROGRAM [ARGS...]");

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x))
        Fail("cannot connect to the X server");
    const xcb_query_extension_reply_t *damageExtension = xcb_get_extension_data(x, &xcb_damage_id);
    if (!damageExtension || !damageExtension->present)
        Fail("the X server has no DAMAGE extension");
    free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    const uint8_t damageNotify = damageExtension->first_event + XCB_DAMAGE_NOTIFY;

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    // A round trip: the selection is in force before the program starts.
    free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    // The program is named relative to where we were started, not to WORKDIR.
    char *program = realpath(argv[2], nullptr);
    if (!program)
        Fail("no such program");

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        Fail("fork failed");
    if (pid == 0) {
        if (chdir(argv[1]) != 0)
            _exit(126);
        // Our output is the figures alone; and what the program starts in
        // turn (Wine's helpers) would hold our caller's pipe open.
        const int nothing = open("/dev/null", O_RDWR);
        if (nothing < 0 || dup2(nothing, 0) < 0 || dup2(nothing, 1) < 0 || dup2(nothing, 2) < 0)
            _exit(126);
        execv(program, argv + 2);
        _exit(127);
    }

    std::map<xcb_window_t, Watched> windows;
    std::optional<double> frameMs;
    pollfd connection{xcb_get_file_descriptor(x), POLLIN, 0};
    while (!frameMs) {
        if (MillisecondsSince(start) > 30000)
            break;
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            Fail("the program ended before its first frame");
        xcb_generic_event_t *event = xcb_poll_for_event(x);
        if (!event) {
            if (xcb_connection_has_error(x))
                Fail("lost the X server");
            poll(&connection, 1, 10);
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
            if (created->parent == root) {
                const xcb_damage_damage_t damage = xcb_generate_id(x);
                xcb_damage_create(x, damage, created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                if (underWindowManager) {
                    // Once in its frame the window is no longer the root's
                    // child: its own events tell of the move and the map.
                    const uint32_t own = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
                    xcb_change_window_attributes(x, created->window, XCB_CW_EVENT_MASK, &own);
                }
                xcb_flush(x);
                windows[created->window] = {damage};
            }
        } else if (type == XCB_REPARENT_NOTIFY) {
            const auto *moved = reinterpret_cast<xcb_reparent_notify_event_t *>(event);
            const auto it = windows.find(moved->window);
            if (it != windows.end() && moved->parent != root)
                it->second.managed = true;
        } else if (type == XCB_MAP_NOTIFY) {
            const auto *map = reinterpret_cast<xcb_map_notify_event_t *>(event);
            const auto it = windows.find(map->window);
            if (it != windows.end() && !map->override_redirect
                && (!underWindowManager || it->second.managed))
                it->second.mapped = true;
        } else if (type == damageNotify) {
            const auto *notify = reinterpret_cast<xcb_damage_notify_event_t *>(event);
            const auto it = windows.find(notify->drawable);
            if (it != windows.end() && it->second.mapped) {
                frameMs = MillisecondsSince(start);
            } else if (it != windows.end()) {
                // Drawn while unmapped: not on screen yet. Re-arm.
                xcb_damage_subtract(x, it->second.damage, XCB_NONE, XCB_NONE);
                xcb_flush(x);
            }
        }
        free(event);
    }

    // Let the program settle, so that what it allocates right after the
    // first frame counts towards its peak too.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, SIGKILL);
    rusage usage{};
    int status = 0;
    wait4(pid, &status, 0, &usage);
    xcb_disconnect(x);

    if (!frameMs)
        Fail("no frame within 30 s");
    std::printf("first_frame_ms=%.3f max_rss_kib=%ld\n", *frameMs, usage.ru_maxrss);
    return 0;
}
