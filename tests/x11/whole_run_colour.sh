#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# A whole test of 26 presses on a file whose result is known in advance: the
# first 12 questions have every answer marked "+", the others none, and the
# first option is picked every time. So 12 answers score, grade 4, and the
# result is drawn in navy, which nothing else in the window is.
#
# usage: whole_run_colour.sh PROGRAM

source "$(dirname "$0")/xsession.sh" "$@"

OPTION1=(120 160)
NAVY=000080
RESULT_AREA=(0 0 920 240)   # Label1's first lines, where the result is written

/usr/bin/python3 - "$WORKDIR/Query.txt" <<'PY' || fail "cannot write the question file"
import sys
lines = []
for q in range(1, 26):
    marker = "+" if q <= 12 else "-"
    lines.append("Вопрос %d" % q)
    lines.extend("%sОтвет %d.%d" % (marker, q, k) for k in range(1, 5))
open(sys.argv[1], "wb").write(("\r\n".join(lines) + "\r\n").encode("cp1251"))
PY

start_x
start_app

win=$(wait_visible_window '^Тестирование$') || fail "the main window did not appear"
window_geometry "$win" || fail "cannot read the geometry of window $win"
navy() {
    screen_colour_count $((WIN_X + RESULT_AREA[0])) $((WIN_Y + RESULT_AREA[1])) \
        "${RESULT_AREA[2]}" "${RESULT_AREA[3]}" "$NAVY"
}
sleep 0.5
(( $(navy) == 0 )) || fail "navy pixels in the window before the test"

click_in_window "$win" "${BUTTON1[@]}"
sleep 0.5
for ((press = 2; press <= 26; press++)); do
    click_in_window "$win" "${OPTION1[@]}"
    sleep 0.1
    click_in_window "$win" "${BUTTON1[@]}"
    sleep 0.15
done
xdotool mousemove $((WIN_X + 700)) $((WIN_Y + 330))

count=0
for ((i = 0; i < 50; i++)); do
    count=$(navy) || fail "cannot read the screen"
    (( count > 0 )) && break
    sleep 0.1
done
log "$count navy pixels in the result"
[[ -n ${X11_SCREENSHOT_DIR:-} ]] && import -window root "$X11_SCREENSHOT_DIR/result.png"
# Two lines of 26-point text in navy take thousands of pixels; a stray
# anti-aliased pixel or two would not.
(( count >= 500 )) || fail "the result is not drawn in navy ($count pixels); not 12 right answers"
pid_running "$APP_PID" || fail "the program ended during the test"

log "PASS"
