#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Starts the installed program the way the menu does: the desktop entry's
# command, in the entry's start folder. The window must come up with the
# entry's window class and end with status 0 on "Выход".
#
# usage: desktop_entry_start.sh DESKTOP_FILE

ENTRY=${1:?usage: $0 DESKTOP_FILE}
source "$(dirname "$0")/desktop_entry.sh"
read_desktop_entry "$ENTRY" || { echo "FAIL: cannot read $ENTRY" >&2; exit 1; }
program=$(command -v "${ENTRY_COMMAND[0]}") \
    || { echo "FAIL: '${ENTRY_COMMAND[0]}' from $ENTRY is not on PATH" >&2; exit 1; }
(( ${#ENTRY_COMMAND[@]} == 1 )) || { echo "FAIL: unexpected arguments: ${ENTRY_COMMAND[*]}" >&2; exit 1; }

source "$(dirname "$0")/../x11/xsession.sh" "$program"

[[ -n $ENTRY_PATH ]] || fail "the entry names no start folder"
[[ -f $ENTRY_PATH/Query.txt ]] || fail "no Query.txt in the entry's start folder $ENTRY_PATH"
WORKDIR=$ENTRY_PATH
wm_class=$(desktop_entry_value "$ENTRY" StartupWMClass)

start_x
start_app

win=$(wait_visible_window '^Тестирование$') \
    || fail "the main window did not appear within 10 s"
expect_name "$win" Тестирование
shown=$(viewable_toplevels)
[[ $shown == "$win" ]] || fail "windows on screen besides the main one: $(tr '\n' ' ' <<<"$shown")"
if [[ -n $wm_class ]]; then
    # Desktops match the running window to its entry by this class.
    class=$(xprop -id "$win" WM_CLASS 2>/dev/null)
    [[ $class == *"\"$wm_class\""* ]] || fail "the window's WM_CLASS is '$class', the entry says '$wm_class'"
    log "window class matches the entry: $class"
fi

click_in_window "$win" 568 412   # "Выход"
wait_app_exit 4000 || fail "the program still runs 4 s after Выход was clicked"
(( APP_STATUS == 0 )) || fail "exit status is $APP_STATUS, expected 0"
log "PASS"
