#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Without a readable question file the program says so in a message box and
# ends with status 1; its main window never reaches the screen.
#
# usage: missing_question_file.sh PROGRAM absent|directory|unreadable|held [HOLDER]
#   absent      the folder is empty
#   directory   "Query.txt" is a folder, which cannot be opened as a file
#   unreadable  "Query.txt" has no read permission (run as "nobody" when we
#               are root, who may read anything)
#   held        (Windows, X11_WINE=1) another program, HOLDER, holds
#               "Query.txt" open for writing

source "$(dirname "$0")/xsession.sh" "$@"

MODE=${2:?usage: $0 PROGRAM absent|directory|unreadable|held [HOLDER]}
launcher=()
case $MODE in
    absent) ;;
    held)
        HOLDER=${3:?usage: $0 PROGRAM held HOLDER}
        [[ ${X11_WINE:-} == 1 ]] || fail "only Windows refuses a file held open for writing"
        printf 'Q\n+A\n' >"$WORKDIR/Query.txt"
        ;;
    directory) mkdir "$WORKDIR/Query.txt" ;;
    unreadable)
        printf 'Q\n+A\n' >"$WORKDIR/Query.txt"
        chmod 0200 "$WORKDIR/Query.txt"
        if (( EUID == 0 )); then
            chmod 0755 "$SCRATCH" "$WORKDIR"
            # The build may lie in a folder that only root can enter.
            cp -- "$PROGRAM" "$SCRATCH/${PROGRAM##*/}" || fail "cannot copy $PROGRAM"
            PROGRAM=$SCRATCH/${PROGRAM##*/}
            # start_app hands its words to env, which runs the first word that
            # is not an assignment with the rest, the program last.
            launcher=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
        fi
        ;;
    *) fail "unknown case '$MODE'" ;;
esac

start_x
if [[ $MODE == held ]]; then
    start_wine_helper holder "$HOLDER" Query.txt 60
    for ((i = 0; i < 300; i++)); do
        grep -q '^holding' "$SCRATCH/holder.log" 2>/dev/null && break
        pid_running "$HELPER_PID" || fail "the holder ended: $(cat "$SCRATCH/holder.log")"
        sleep 0.1
    done
    grep -q '^holding' "$SCRATCH/holder.log" || fail "the holder did not open the file within 30 s"
    log "Query.txt is held open for writing (pid $HELPER_PID)"
fi
start_map_log
start_app "${launcher[@]}"

wait_for_lone_box "message box"
box=$BOX
pid_running "$APP_PID" || fail "the program ended while its message box was up"

press_return_in "$box"
dismissed=$(now_ms)
wait_app_exit 3000 || fail "the program still runs 3 s after the message box was dismissed"
took=$((APP_END_MS - dismissed))
log "program ended ${took} ms after Return, status $APP_STATUS"

(( APP_STATUS == 1 )) || fail "exit status is $APP_STATUS, expected 1"
(( took <= 1500 )) || fail "the program took $took ms to end after the box was dismissed"

# Over the whole run, from start to exit, the box is the only window that
# was ever mapped: no flash of the main window before or after it. Under a
# window manager what the screen maps are its frames, one a window.
mapped=$(mapped_windows) || fail "the log of mapped windows is incomplete"
if [[ -n $WM_PID ]]; then
    (( $(wc -l <<<"$mapped") == 1 )) \
        || fail "windows framed during the run: $(tr '\n' ' ' <<<"$mapped") (only the box expected)"
else
    [[ $mapped == "$box" ]] \
        || fail "windows mapped during the run: $(tr '\n' ' ' <<<"$mapped") (only the box $box expected)"
fi

log "PASS"
