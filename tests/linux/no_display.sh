#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The self-contained program where it can reach no X display: DISPLAY not
# set (a Wayland desktop without XWayland, a text console), DISPLAY naming a
# display that no server answers, and Qt's option -display naming one (read
# as Qt reads its options). Each time it says on standard error that it
# needs an X server or XWayland, naming what it tried, writes nothing else,
# and ends with status 2, where Qt by itself would abort it (SIGABRT,
# status 134).
# Usage: tests/linux/no_display.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/no-display.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/run"

# A display that no server listens on: no socket for it, named or abstract.
nobody=
for n in $(seq 4700 4799); do
    [ -e "/tmp/.X11-unix/X$n" ] || grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix ||
        { nobody=":$n"; break; }
done
[ -n "$nobody" ] || { echo "FAIL: no free display number in 4700-4799" >&2; exit 1; }

# name | DISPLAY (- for not set) | the program's arguments | what the message must name
cases=(
    "no DISPLAY|-||переменная DISPLAY не задана"
    "DISPLAY with no server|$nobody||к дисплею «$nobody» подключиться не удалось"
    "-display with no server|-|-display $nobody|к дисплею «$nobody» подключиться не удалось"
    "--display with no server|-|--display $nobody|к дисплею «$nobody» подключиться не удалось"
    # As Qt reads them, -name takes the next argument for its value.
    "-display as the value of -name|-|-name -display $nobody|переменная DISPLAY не задана"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name display arguments named <<< "$row"
    environment=(-u DISPLAY -u WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$scratch/run")
    [ "$display" = - ] || environment+=(DISPLAY="$display")
    # shellcheck disable=SC2086  # the arguments are words
    (cd "$scratch" && env "${environment[@]}" timeout 60 "$program" $arguments \
        >"$scratch/out" 2>"$scratch/err")
    status=$?
    echo "== $name: status $status; standard error:"
    cat "$scratch/err"
    [ "$status" -eq 2 ] || fail "$name: status $status, not 2"
    grep -qF "нужен X-сервер или XWayland" "$scratch/err" || fail "$name: the message does not say what is needed"
    grep -qF "$named" "$scratch/err" || fail "$name: the message does not say «$named»"
    grep -v -e "нужен X-сервер или XWayland" -e "Запустите программу" "$scratch/err" |
        grep -q . && fail "$name: more than the message on standard error"
    [ -s "$scratch/out" ] && fail "$name: something on standard output: $(cat "$scratch/out")"
done

(( failures == 0 )) || exit 1
echo "with no X display the program says it needs one, with status 2"
