#!/bin/bash
# Without a readable question file the program says so in a message box and
# ends with status 1; its main window never reaches the screen.
#
# usage: missing_question_file.sh PROGRAM absent|directory
#   absent     the folder is empty
#   directory  "Query.txt" is a folder, which cannot be opened as a file

source "$(dirname "$0")/xsession.sh" "$@"

MODE=${2:?usage: $0 PROGRAM absent|directory}
case $MODE in
    absent) ;;
    directory) mkdir "$WORKDIR/Query.txt" ;;
    *) fail "unknown case '$MODE'" ;;
esac

start_x
start_map_log
start_app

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
# was ever mapped: no flash of the main window before or after it.
mapped=$(mapped_windows) || fail "the log of mapped windows is incomplete"
[[ $mapped == "$box" ]] \
    || fail "windows mapped during the run: $(tr '\n' ' ' <<<"$mapped") (only the box $box expected)"

log "PASS"
