#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# A question file that opens but cannot be read is reported in an error box
# before the main window shows; once the box is dismissed the window comes
# up as usual and "Выход" ends the program with status 0.
#
# usage: read_error.sh PROGRAM [mem|zero]
#   mem   (the default) a link to /proc/self/mem: opening it succeeds, reading
#         from offset 0 fails with EIO, because nothing is mapped at address 0
#   zero  a link to /dev/zero: one endless line, which the loader stops at its
#         limit and reports, so the window comes up with that much of it

source "$(dirname "$0")/xsession.sh" "$@"

case ${2:-mem} in
    mem) ln -s /proc/self/mem "$WORKDIR/Query.txt" ;;
    zero) ln -s /dev/zero "$WORKDIR/Query.txt" ;;
    *) fail "unknown case '$2'" ;;
esac

start_x
start_map_log
start_app

wait_for_lone_box "error box"
box=$BOX

press_return_in "$box"
win=$(wait_visible_window '^Тестирование$') \
    || fail "the main window did not appear within 10 s of dismissing the error box"
expect_name "$win" Тестирование
window_geometry "$win" || fail "cannot read the geometry of window $win"
(( WIN_W == 920 && WIN_H == 457 )) \
    || fail "client area is ${WIN_W}x${WIN_H}, expected 920x457"
shown=$(viewable_toplevels)
[[ $shown == "$win" ]] || fail "besides the main window, on screen: $(tr '\n' ' ' <<<"$shown")"

# The box came first, the main window after it, and nothing else.
mapped=$(mapped_windows) || fail "the log of mapped windows is incomplete"
[[ $mapped == "$box"$'\n'"$win" ]] \
    || fail "windows mapped, in order: $(tr '\n' ' ' <<<"$mapped") (expected $box then $win)"

click_in_window "$win" 568 412
wait_app_exit 4000 || fail "the program still runs 4 s after Выход was clicked"
log "program ended with status $APP_STATUS"
(( APP_STATUS == 0 )) || fail "exit status is $APP_STATUS, expected 0"

log "PASS"
