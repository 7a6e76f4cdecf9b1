#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Takes docs/screenshot.png: the real program under a private Xvfb with a
# window manager, showing the first question of the sample test. With
# --windows, docs/screenshot-windows.png of the Windows program under Wine.
# usage: scripts/screenshot.sh [--windows] [OUTPUT.png]
#   (needs a build in build/, or for --windows in build-windows/)
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${BUILD_DIR:-$root/build}/src/app/testirovanie
default_output=$root/docs/screenshot.png
packages=(xvfb xdotool x11-utils openbox imagemagick python3)
if [[ ${1:-} == --windows ]]; then
    shift
    export X11_WINE=1
    program=${WINDOWS_BUILD_DIR:-$root/build-windows}/testirovanie.exe
    default_output=$root/docs/screenshot-windows.png
    packages+=(wine wine64 fonts-wine)
fi
output=$(readlink -f -- "${1:-$default_output}")

"$root/scripts/install-packages.sh" "${packages[@]}"

# The session's clean-up stops what it started by process id; it must not be
# cut short by errexit, so from here on every step checks for itself.
set +e +o pipefail
source "$root/tests/x11/xsession.sh" "$program"

start_x
openbox --config-file /dev/null >"$SCRATCH/openbox.log" 2>&1 &
EXTRA_PIDS+=($!)
# The window manager is up once it has claimed the screen.
for ((i = 0; i < 500; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.02
done
(( i < 500 )) || fail "openbox did not start within 10 s"

cp "$root/examples/Query.txt" "$WORKDIR/" || fail "cannot copy the sample"
start_app
window=$(wait_visible_window '^Тестирование$' 60) || fail "the window did not appear"
sleep 0.5
# Button1, the action button, at its design place.
click_in_window "$window" $((248 + 88)) $((400 + 12))
# Park the pointer on the open window, away from the buttons and options.
window_geometry "$window" || fail "the window is gone"
xdotool mousemove $((WIN_X + 20)) $((WIN_Y + 330))
sleep 0.5
# The window with its frame: the frame is the window's top-level parent.
frame=$(xwininfo -tree -id "$window" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
xwininfo -id "$frame" | grep -q 'Map State: IsViewable' || fail "no frame around the window"
window_geometry "$frame" || fail "cannot read the frame's geometry"
import -window root -crop "${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}" +repage -strip "$output" \
    || fail "import could not take the picture"
log "wrote $output (${WIN_W}x${WIN_H})"
