#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Under Qt's scaling the window keeps its design size in logical pixels, so
# on the screen it is that size times the factor, and its buttons are where
# the scaled design puts them.
#
# usage: scaled_window.sh PROGRAM QUESTION_FILE FACTOR WIDTH HEIGHT
#   WIDTH, HEIGHT  the expected size in device pixels, give or take one
#
# Under Wine with X11_WINE_DPI set, the factor is the system's resolution
# over 96 and the program is left to find it, as on a Windows desktop.

source "$(dirname "$0")/xsession.sh" "$@"

usage="usage: $0 PROGRAM QUESTION_FILE FACTOR WIDTH HEIGHT"
QUESTIONS=${2:?$usage}
FACTOR=${3:?$usage}
WANT_W=${4:?$usage}
WANT_H=${5:?$usage}
cp -- "$QUESTIONS" "$WORKDIR/Query.txt" || fail "cannot copy $QUESTIONS"

scaled() { awk -v v="$1" -v f="$FACTOR" 'BEGIN { printf "%d\n", v * f + 0.5 }'; }
near() { (( $1 - $2 <= 1 && $2 - $1 <= 1 )); }

start_x
if [[ -n ${X11_WINE_DPI:-} ]]; then
    start_app
else
    start_app QT_SCALE_FACTOR="$FACTOR"
fi

win=$(wait_visible_window '^Тестирование$') \
    || fail "the main window did not appear within 10 s"
expect_name "$win" Тестирование
window_geometry "$win" || fail "cannot read the geometry of window $win"
log "main window $win at ${WIN_X},${WIN_Y} size ${WIN_W}x${WIN_H} at scale $FACTOR"
near "$WIN_W" "$WANT_W" && near "$WIN_H" "$WANT_H" \
    || fail "at scale $FACTOR the window is ${WIN_W}x${WIN_H} device pixels, expected ${WANT_W}x${WANT_H}"

# Выход at its scaled place must end the program as it does unscaled.
click_in_window "$win" "$(scaled 568)" "$(scaled 412)"
wait_app_exit 4000 || fail "the program still runs 4 s after clicking where Выход is at scale $FACTOR"
log "program ended with status $APP_STATUS"
(( APP_STATUS == 0 )) || fail "exit status is $APP_STATUS, expected 0"

log "PASS"
