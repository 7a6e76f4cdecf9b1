#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# A Windows-1251 file with CR LF and a UTF-8 file with LF that hold the same
# Russian test show the same captions: the first question of each, on the
# screen, is the same picture to the pixel.
#
# usage: same_captions.sh PROGRAM

source "$(dirname "$0")/xsession.sh" "$@"

BUTTON2=(568 412)
CAPTIONS=(0 0 920 270)   # the question and the four options

# Every question alike, and its four answers too, so that the random order
# shows nothing.
write_file() {
    /usr/bin/python3 - "$WORKDIR/Query.txt" "$1" "$2" <<'PY' || fail "cannot write the question file"
import sys
path, encoding, line_end = sys.argv[1], sys.argv[2], sys.argv[3].encode().decode("unicode_escape")
record = ["Съешь же ещё этих мягких французских булок, да выпей чаю?"] + ["-Ёж, щётка, «Юг», № 5, ъ"] * 4
lines = record * 25
open(path, "wb").write((line_end.join(lines) + line_end).encode(encoding))
PY
}

# Starts the program, shows the first question, prints the hash of the
# captions' pixels, and ends the program through Выход.
first_question() {
    local win before now i
    start_app
    win=$(wait_visible_window '^Тестирование$') || fail "the main window did not appear"
    window_geometry "$win" || fail "cannot read the geometry of window $win"
    click_in_window "$win" "${BUTTON1[@]}"
    xdotool mousemove $((WIN_X + 700)) $((WIN_Y + 330))
    before=
    for ((i = 0; i < 50; i++)); do
        sleep 0.2
        now=$(screen_region_hash $((WIN_X + CAPTIONS[0])) $((WIN_Y + CAPTIONS[1])) \
                  "${CAPTIONS[2]}" "${CAPTIONS[3]}") || fail "cannot read the screen"
        [[ $now == "$before" ]] && break
        before=$now
    done
    (( $(screen_colours $((WIN_X + CAPTIONS[0])) $((WIN_Y + CAPTIONS[1])) \
           "${CAPTIONS[2]}" "${CAPTIONS[3]}") > 2 )) || fail "no text in the captions"
    [[ -n ${X11_SCREENSHOT_DIR:-} ]] && import -window root "$X11_SCREENSHOT_DIR/question-$1.png"
    click_in_window "$win" "${BUTTON2[@]}"
    wait_app_exit 5000 || fail "the program did not end after Выход"
    (( APP_STATUS == 0 )) || fail "exit status $APP_STATUS after Выход"
    HASH=$now
}

start_x
write_file cp1251 '\r\n'
first_question cp1251
windows=$HASH
write_file utf-8 '\n'
first_question utf8
log "captions: Windows-1251 $windows, UTF-8 $HASH"
[[ $windows == "$HASH" ]] || fail "the Windows-1251 and the UTF-8 file show different captions"

log "PASS"
