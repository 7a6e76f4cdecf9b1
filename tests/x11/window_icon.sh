#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The window shows the program's own icon (the answer sheet with its green
# tick), not the system's default one.
#
# usage: window_icon.sh PROGRAM QUESTION_FILE

source "$(dirname "$0")/xsession.sh" "$@"

QUESTIONS=${2:?usage: $0 PROGRAM QUESTION_FILE}
cp -- "$QUESTIONS" "$WORKDIR/Query.txt" || fail "cannot copy $QUESTIONS"
# The tick's colour in packaging/testirovanie.svg, fully opaque, as the
# window property holds it (ARGB).
TICK=$((0xff2e9e3e))

start_x
start_app
win=$(wait_visible_window '^Тестирование$') || fail "the main window did not appear"
icon=$(xprop -id "$win" -notype -f _NET_WM_ICON 32c _NET_WM_ICON) || fail "cannot read the window's icon"
[[ $icon == *'= '* ]] || fail "the window has no icon: $icon"
ticks=$(tr ',' '\n' <<<"${icon#*= }" | grep -cx "[[:space:]]*$TICK")
log "the window's icon has $ticks pixels of the tick's green"
(( ticks > 0 )) || fail "the window's icon is not the program's"

log "PASS"
