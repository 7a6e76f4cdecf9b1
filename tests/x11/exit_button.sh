#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# "Выход" fades the window out over about half a second, then the program
# ends with status 0.
#
# usage: exit_button.sh PROGRAM QUESTION_FILE idle|question|result
#   idle      before the test is started
#   question  after "Начать тест!" was pressed once, with a question showing
#   result    after all 26 presses, with the result showing and the test locked

source "$(dirname "$0")/xsession.sh" "$@"

QUESTIONS=${2:?usage: $0 PROGRAM QUESTION_FILE idle|question|result}
MODE=${3:?usage: $0 PROGRAM QUESTION_FILE idle|question|result}
[[ $MODE == idle || $MODE == question || $MODE == result ]] || fail "unknown case '$MODE'"
cp -- "$QUESTIONS" "$WORKDIR/Query.txt" || fail "cannot copy $QUESTIONS"

# Places in the window's client area, in pixels at a scale of 1.
BUTTON2=(568 412)
OPTIONS=(112 152 801 113)   # the four answer options, top to bottom

start_x
start_app

win=$(wait_visible_window '^Тестирование$') \
    || fail "the main window did not appear within 10 s"
expect_name "$win" Тестирование
window_geometry "$win" || fail "cannot read the geometry of window $win"
log "main window $win at ${WIN_X},${WIN_Y} size ${WIN_W}x${WIN_H}"
(( WIN_W == 920 && WIN_H == 457 )) \
    || fail "client area is ${WIN_W}x${WIN_H}, expected 920x457"
shown=$(viewable_toplevels)
[[ $shown == "$win" ]] || fail "windows on screen besides the main one: $(tr '\n' ' ' <<<"$shown")"

options_hash() {
    screen_region_hash $((WIN_X + OPTIONS[0])) $((WIN_Y + OPTIONS[1])) "${OPTIONS[2]}" "${OPTIONS[3]}"
}

if [[ $MODE == question || $MODE == result ]]; then
    # Rest the pointer on the button first, so that nothing the pointer
    # does is mistaken for the question appearing.
    xdotool mousemove $((WIN_X + BUTTON1[0])) $((WIN_Y + BUTTON1[1]))
    before=$(options_hash) || fail "cannot read the screen"
    for ((i = 0; i < 100; i++)); do
        sleep 0.1
        now=$(options_hash) || fail "cannot read the screen"
        [[ $now == "$before" ]] && (( i >= 3 )) && break
        before=$now
    done
    [[ $now == "$before" ]] || fail "the window's picture did not settle within 10 s"

    click_in_window "$win" "${BUTTON1[@]}"
    for ((i = 0; i < 50; i++)); do
        now=$(options_hash) || fail "cannot read the screen"
        [[ $now != "$before" ]] && break
        sleep 0.1
    done
    [[ $now != "$before" ]] || fail "no answer options appeared within 5 s of pressing Button1"
    pid_running "$APP_PID" || fail "the program ended after pressing Button1"
    log "answer options are showing"
fi

if [[ $MODE == result ]]; then
    press_on_to_result "$win" 2
    pid_running "$APP_PID" || fail "the program ended before Выход was clicked"
    log "the result is showing"
fi

window_geometry "$win" || fail "window $win is gone"
xdotool mousemove $((WIN_X + BUTTON2[0])) $((WIN_Y + BUTTON2[1]))
clicked=$(now_ms)
xdotool click 1 || fail "xdotool could not click Выход"

# Sample the window's opacity until the program is gone. No property means
# fully opaque; the values are fractions of 0xffffffff. Keep, besides, the
# value seen closest to the middle of the fade.
samples=()
middle=
limit=$((clicked + 4000))
while pid_running "$APP_PID" && (( $(now_ms) < limit )); do
    line=$(xprop -id "$win" _NET_WM_WINDOW_OPACITY 2>/dev/null) || break
    seen=$(now_ms)
    case $line in
        *'= '*) value=${line##*= } ;;
        *'not found'*) value=opaque ;;
        *) fail "unexpected xprop output: $line" ;;
    esac
    (( ${#samples[@]} )) && [[ ${samples[-1]} == "$value" ]] || samples+=("$value")
    if [[ -z $middle ]] && (( seen - clicked >= 250 )) && [[ $value =~ ^[0-9]+$ ]]; then
        middle=$value
        log "opacity $value at $((seen - clicked)) ms"
    fi
done
wait_app_exit 4000 || fail "the program still runs 4 s after Выход was clicked"
took=$((APP_END_MS - clicked))
log "program ended ${took} ms after the click, status $APP_STATUS"
log "opacity went: ${samples[*]}"

(( APP_STATUS == 0 )) || fail "exit status is $APP_STATUS, expected 0"
(( took >= 450 )) || fail "the program ended only $took ms after the click; the fade takes longer"
(( took <= 3000 )) || fail "the program took $took ms to end after the click"

# Fully opaque may come first, before the first step of the fade.
[[ ${samples[0]:-} == opaque ]] && samples=("${samples[@]:1}")
(( ${#samples[@]} >= 3 )) || fail "opacity took ${#samples[@]} values during the fade, expected several"
previous=4294967296
for value in "${samples[@]}"; do
    [[ $value =~ ^[0-9]+$ ]] || fail "the opacity became '$value' in the middle of the fade"
    (( value < previous )) || fail "the opacity rose from $previous to $value during the fade"
    previous=$value
done
# The fade starts from (nearly) opaque; xdotool itself takes a while to return
# from the click, so the first look comes a little into the fade.
(( samples[0] >= 4294967295 / 10 * 6 )) \
    || fail "the first opacity seen was ${samples[0]} of 4294967295; the fade did not start opaque"
# It spreads over the half second: a look from 250 ms on, at first, still sees
# the window partly there.
[[ -n $middle ]] || fail "no opacity seen from 250 ms after the click on"
(( middle >= 4294967295 / 10 && middle <= 4294967295 / 10 * 7 )) \
    || fail "opacity $middle of 4294967295 at the middle of the fade"
# A fade runs to the end: the last look before the window went was at most a
# quarter of full opacity (a look every few milliseconds sees that much).
(( previous <= 4294967295 / 4 )) \
    || fail "the lowest opacity seen was $previous of 4294967295; the fade stopped early"

log "PASS"
