# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by the X11 tests. Gives each test its own Xvfb and scratch folder,
# starts the program under it, and on exit stops every process started here
# by its process id and removes the scratch folder.
#
# The sourcing script is called as: script PROGRAM [ARGS...]
#
# With X11_WINE=1 the program is a Windows one, run under Wine: start_x then
# gives it a Wine prefix and server of its own besides the X server, and
# start_app starts it through wine. X11_WINE_DPI sets the resolution that
# Windows reports to programs (96 unless told).

set -u

PROGRAM=${1:?usage: $0 path/to/testirovanie [args]}
[[ -x $PROGRAM ]] || { echo "FAIL: $PROGRAM is not an executable" >&2; exit 1; }
PROGRAM=$(readlink -f -- "$PROGRAM")

# xprop prints UTF-8 window names only under a UTF-8 locale.
export LC_ALL=C.UTF-8
# Whatever the caller's session says about scaling must not leak in.
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING \
      QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
export QT_QPA_PLATFORM=xcb
# Only the bus that start_x starts, never the caller's.
unset DBUS_SESSION_BUS_ADDRESS

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/x11test.XXXXXX") || { echo "FAIL: mktemp" >&2; exit 1; }
WORKDIR=$SCRATCH/work          # the program's current directory
mkdir -p "$WORKDIR" "$SCRATCH/runtime" "$SCRATCH/fb"
chmod 700 "$SCRATCH/runtime"
export XDG_RUNTIME_DIR=$SCRATCH/runtime

XVFB_PID=
BUS_PID=
WINESERVER_PID=
WM_PID=
APP_PID=
EXTRA_PIDS=()

log() { echo "[$(date +%T.%3N)] $*"; }

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $SCRATCH/app.log ]]; then
        echo "--- program output ---" >&2
        cat "$SCRATCH/app.log" >&2
    fi
    exit 1
}

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Sends TERM, waits up to a second, then KILL.
stop_pid() {
    local pid=$1 i
    [[ -n $pid ]] || return 0
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for ((i = 0; i < 100; i++)); do
        pid_running "$pid" || break
        sleep 0.01
    done
    pid_running "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

cleanup() {
    local pid
    trap - EXIT INT TERM HUP
    stop_pid "$APP_PID"
    for pid in "${EXTRA_PIDS[@]}"; do stop_pid "$pid"; done
    stop_wine
    stop_pid "$BUS_PID"
    stop_pid "$XVFB_PID"
    rm -rf -- "$SCRATCH"
}
trap cleanup EXIT
trap 'echo "interrupted" >&2; exit 2' INT TERM HUP

# True while the process exists and has not yet exited (a zombie child still
# answers kill -0, so look at its state).
pid_running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [[ ${stat%% *} != Z ]]
}

# The screen is large enough for the window at a scale of 1.5. The frame
# buffer is kept in a file so that tests can look at pixels.
start_x() {
    local i
    : >"$SCRATCH/display"
    Xvfb -displayfd 3 -nolisten tcp -noreset -dpi 96 -screen 0 1920x1200x24 \
        -fbdir "$SCRATCH/fb" 3>"$SCRATCH/display" >"$SCRATCH/xvfb.log" 2>&1 &
    XVFB_PID=$!
    for ((i = 0; i < 1000; i++)); do
        if grep -q '^[0-9][0-9]*$' "$SCRATCH/display" 2>/dev/null; then
            DISPLAY=:$(head -n1 "$SCRATCH/display")
            export DISPLAY
            log "Xvfb (pid $XVFB_PID) serves $DISPLAY"
            start_session_bus
            [[ ${X11_WINDOW_MANAGER:-} == openbox ]] && start_openbox
            [[ ${X11_WINE:-} == 1 ]] && start_wine
            return 0
        fi
        pid_running "$XVFB_PID" || break
        sleep 0.01
    done
    cat "$SCRATCH/xvfb.log" >&2
    fail "Xvfb did not come up within 10 s"
}

# A desktop session has its own D-Bus session bus. Without one, libdbus in
# the program would launch a bus daemon of its own (where dbus-x11 is
# installed), which outlives the program, writes under ~/.dbus, and is not
# ours to stop.
start_session_bus() {
    local i
    : >"$SCRATCH/bus"
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$SCRATCH/bus" >"$SCRATCH/dbus.log" 2>&1 &
    BUS_PID=$!
    for ((i = 0; i < 1000; i++)); do
        if [[ $(head -n1 "$SCRATCH/bus" 2>/dev/null) == unix:* ]]; then
            DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$SCRATCH/bus")
            export DBUS_SESSION_BUS_ADDRESS
            log "session bus (pid $BUS_PID) at $DBUS_SESSION_BUS_ADDRESS"
            return 0
        fi
        pid_running "$BUS_PID" || break
        sleep 0.01
    done
    cat "$SCRATCH/dbus.log" >&2
    fail "the session bus did not come up within 10 s"
}

# With X11_WINDOW_MANAGER=openbox, start_x puts a window manager on the
# screen, as on a desktop; the windows the program maps are then framed.
start_openbox() {
    local i
    openbox --sm-disable >"$SCRATCH/openbox.log" 2>&1 &
    WM_PID=$!
    EXTRA_PIDS+=("$WM_PID")
    for ((i = 0; i < 500; i++)); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && {
            log "openbox (pid $WM_PID) manages the screen"
            return 0
        }
        pid_running "$WM_PID" || break
        sleep 0.02
    done
    fail "openbox did not take charge of the screen within 10 s"
}

# A Wine prefix of this test's own, copied from WINE_PREFIX_TEMPLATE when
# the caller made one (scripts/windows.sh does), and its server. The server
# runs in the foreground, so that it is a child of ours to stop by its id.
start_wine() {
    source "$(dirname "${BASH_SOURCE[0]}")/../wine/wine_prefix.sh"
    export WINEPREFIX=$SCRATCH/wineprefix
    if [[ -n ${WINE_PREFIX_TEMPLATE:-} ]]; then
        # Hard links: a prefix is some 700 MB, nearly all of it DLLs that
        # Wine only reads. The registry, which Wine writes, is copied.
        cp -al -- "$WINE_PREFIX_TEMPLATE" "$WINEPREFIX" \
            && cp --remove-destination -- "$WINE_PREFIX_TEMPLATE"/*.reg "$WINEPREFIX/" \
            || fail "cannot copy $WINE_PREFIX_TEMPLATE"
    else
        make_wine_prefix "$WINEPREFIX" || fail "cannot make a Wine prefix"
    fi
    wineserver --foreground --persistent >"$SCRATCH/wineserver.log" 2>&1 &
    WINESERVER_PID=$!
    log "wineserver (pid $WINESERVER_PID) for $WINEPREFIX"
    if [[ -n ${X11_WINE_DPI:-} ]]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
            /d "$X11_WINE_DPI" /f >"$SCRATCH/reg.log" 2>&1 \
            || fail "cannot set the resolution to $X11_WINE_DPI: $(cat "$SCRATCH/reg.log")"
        log "Windows reports $X11_WINE_DPI pixels per inch"
    fi
}

# Ends what still runs in our prefix (Wine's own helper processes), then
# its server.
stop_wine() {
    [[ -n $WINESERVER_PID ]] || return 0
    wineserver --kill 2>/dev/null
    stop_pid "$WINESERVER_PID"
    WINESERVER_PID=
}

# Runs a Windows program of the test's own under Wine in WORKDIR, in the
# background, with its output in $SCRATCH/NAME.log; sets HELPER_PID.
start_wine_helper() {
    local name=$1
    shift
    (cd "$WORKDIR" && exec wine "$@") >"$SCRATCH/$name.log" 2>&1 &
    HELPER_PID=$!
    EXTRA_PIDS+=("$HELPER_PID")
}

# Logs every top-level window mapped on the screen from now on, so that
# even a window shown for a moment between two looks is on record.
start_map_log() {
    MAP_LOG=$SCRATCH/xev.log
    SYNC_COUNT=0
    xev -root -event substructure -event property >"$MAP_LOG" 2>&1 &
    EXTRA_PIDS+=($!)
    sync_map_log || fail "xev did not start listening within 10 s"
}

# Returns once xev has logged everything that happened on the screen before
# this call: the server delivers events in order, so once a change we make
# to the root window is in the log, so is every earlier map.
sync_map_log() {
    local i atom=_XSESSION_SYNC_$((++SYNC_COUNT))
    xprop -root -f "$atom" 32c -set "$atom" 1 2>/dev/null
    for ((i = 0; i < 500; i++)); do
        grep -q "($atom)" "$MAP_LOG" && return 0
        sleep 0.02
        # The first time round xev may not have selected the events yet.
        (( i % 5 == 4 )) && xprop -root -f "$atom" 32c -set "$atom" $i 2>/dev/null
    done
    return 1
}

# Ids (decimal, as xdotool prints them) of the windows mapped since
# start_map_log, in the order they were first mapped.
mapped_windows() {
    local id
    sync_map_log || { echo "xev stopped logging" >&2; return 1; }
    grep -A1 '^MapNotify event' "$MAP_LOG" \
        | sed -n 's/^ *event 0x[0-9a-f]*, window \(0x[0-9a-f]*\), override.*$/\1/p' \
        | while read -r id; do printf '%d\n' "$id"; done | awk '!seen[$0]++'
}

# Ids (decimal) of the top-level windows that are on the screen now. Under
# a window manager the root's children are its frames: its list of the
# windows it manages names the program's own.
viewable_toplevels() {
    local id ids
    if [[ -n ${WM_PID:-} ]]; then
        ids=$(xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*')
    else
        ids=$(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*$/\1/p')
    fi
    for id in $ids; do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && printf '%d\n' "$id"
    done
}

# Starts the program in WORKDIR; extra arguments are environment assignments.
# Under Wine a Qt variable reaches the program only with a WINE prefix.
start_app() {
    local launch=("$PROGRAM") word settings=()
    if [[ ${X11_WINE:-} == 1 ]]; then
        launch=(wine "$PROGRAM")
        for word in "$@"; do
            [[ $word == QT_*=* ]] && word=WINE$word
            settings+=("$word")
        done
        set -- "${settings[@]}"
    fi
    (cd "$WORKDIR" && exec env "$@" "${launch[@]}") >"$SCRATCH/app.log" 2>&1 &
    APP_PID=$!
    log "program started (pid $APP_PID)${*:+ with $*}"
}

# Waits up to $1 ms for the program to end; sets APP_STATUS and APP_END_MS.
# Returns 1 if it is still running after that.
wait_app_exit() {
    local limit=$(( $(now_ms) + $1 ))
    while pid_running "$APP_PID"; do
        (( $(now_ms) < limit )) || return 1
        sleep 0.01
    done
    APP_END_MS=$(now_ms)
    wait "$APP_PID"
    APP_STATUS=$?
    APP_PID=
    return 0
}

# Decimal id of the first mapped window whose name matches the extended
# regex $1, waiting up to $2 seconds (default 10). xdotool matches without
# regard to case, so callers compare the exact name with window_name.
wait_visible_window() {
    local id
    id=$(timeout "${2:-${X11_WINDOW_TIMEOUT:-10}}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n1)
    [[ -n $id ]] || return 1
    echo "$id"
}

# The window's name as UTF-8, exactly as the program set it.
window_name() {
    local line
    line=$(xprop -id "$1" _NET_WM_NAME 2>/dev/null) || return 1
    [[ $line == *' = "'*'"' ]] || return 1
    line=${line#*= \"}
    echo "${line%\"}"
}

# Sets WIN_X WIN_Y (absolute upper-left), WIN_W and WIN_H.
window_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    WIN_X=$(sed -n 's/^ *Absolute upper-left X: *\(-\{0,1\}[0-9]*\)$/\1/p' <<<"$info")
    WIN_Y=$(sed -n 's/^ *Absolute upper-left Y: *\(-\{0,1\}[0-9]*\)$/\1/p' <<<"$info")
    WIN_W=$(sed -n 's/^ *Width: *\([0-9]*\)$/\1/p' <<<"$info")
    WIN_H=$(sed -n 's/^ *Height: *\([0-9]*\)$/\1/p' <<<"$info")
    [[ -n $WIN_X && -n $WIN_Y && -n $WIN_W && -n $WIN_H ]]
}

# Clicks button 1 at ($2,$3) in window $1's own coordinates, from its
# absolute place on the screen (framed or not).
click_in_window() {
    window_geometry "$1" || fail "window $1 is gone before the click"
    xdotool mousemove $((WIN_X + $2)) $((WIN_Y + $3)) click 1 \
        || fail "xdotool could not click at ($2,$3) of window $1"
}

# The window's Button1, in its client coordinates.
BUTTON1=(336 412)

# Presses Button1 of window $1 until presses $2 to 26 are done, then checks
# that the result has locked the test: Button1 greys out. Its picture is
# first taken while a question shows, after the press that renames it, and
# always with the pointer resting away from it.
press_on_to_result() {
    local win=$1 first=$2 press before
    window_geometry "$win" || fail "cannot read the geometry of window $win"
    if (( first == 1 )); then
        click_in_window "$win" "${BUTTON1[@]}"
        first=2
    fi
    xdotool mousemove $((WIN_X + 700)) $((WIN_Y + 330))
    sleep 0.3
    before=$(screen_region_hash $((WIN_X + 248)) $((WIN_Y + 400)) 177 25) \
        || fail "cannot read the screen"
    for ((press = first; press <= 26; press++)); do
        click_in_window "$win" "${BUTTON1[@]}"
        sleep 0.05
    done
    xdotool mousemove $((WIN_X + 700)) $((WIN_Y + 330))
    sleep 0.5
    [[ $(screen_region_hash $((WIN_X + 248)) $((WIN_Y + 400)) 177 25) != "$before" ]] \
        || fail "Button1 looks the same after press 26; no result"
}

# Dismisses a dialog by its default button.
press_return_in() {
    timeout 5 xdotool windowfocus --sync "$1" || fail "could not focus window $1"
    xdotool key Return || fail "xdotool could not press Return"
}

# Hash of the screen's pixels in the rectangle X Y W H.
screen_region_hash() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/xwd_region.py" \
        "$SCRATCH/fb/Xvfb_screen0" "$@"
}

# Waits for a box titled with the application's title, then watches the
# screen for a while: the box must stay the only window on it. Sets BOX to
# the box's id; $1 names the box in messages.
wait_for_lone_box() {
    local what=$1 i shown
    BOX=$(wait_visible_window '^testirovanie$') \
        || fail "no window titled 'testirovanie' appeared within 10 s"
    expect_name "$BOX" testirovanie
    log "$what is window $BOX"
    for ((i = 0; i < 10; i++)); do
        shown=$(viewable_toplevels)
        [[ $shown == "$BOX" ]] \
            || fail "with the $what up, the windows on screen are: $(tr '\n' ' ' <<<"$shown")"
        sleep 0.05
    done
}

# Fails unless window $1 is named exactly $2.
expect_name() {
    local id=$1 want=$2 got
    got=$(window_name "$id") || fail "cannot read the name of window $id"
    [[ $got == "$want" ]] || fail "window $id is named '$got', expected '$want'"
}

# How many pixels of colour $5 (RRGGBB) the screen rectangle X Y W H holds.
screen_colour_count() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/xwd_region.py" \
        "$SCRATCH/fb/Xvfb_screen0" "$1" "$2" "$3" "$4" --count "$5"
}

# How many different colours the screen rectangle X Y W H holds.
screen_colours() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/xwd_region.py" \
        "$SCRATCH/fb/Xvfb_screen0" "$@" --colours
}
