#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Starts the installed program the way the menu does: the desktop entry's
# command, in the entry's start folder, on a desktop of its own. The window
# must come up with the entry's window class and end with status 0 on
# "Выход".
#
# usage: desktop_entry_start.sh DESKTOP_FILE

ENTRY=${1:?usage: $0 DESKTOP_FILE}
here=$(dirname "$0")
source "$here/desktop_entry.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }
read_desktop_entry "$ENTRY" || fail "cannot read $ENTRY"
program=$(command -v "${ENTRY_COMMAND[0]}") || fail "'${ENTRY_COMMAND[0]}' from $ENTRY is not on PATH"
(( ${#ENTRY_COMMAND[@]} == 1 )) || fail "unexpected arguments: ${ENTRY_COMMAND[*]}"
[[ -n $ENTRY_PATH ]] || fail "the entry names no start folder"
[[ -f $ENTRY_PATH/Query.txt ]] || fail "no Query.txt in the entry's start folder $ENTRY_PATH"
wm_class=$(desktop_entry_value "$ENTRY" StartupWMClass)

exec /usr/bin/python3 "$here/../desktop/exit_button.py" "$program" idle --workdir "$ENTRY_PATH" \
    ${wm_class:+--wm-class "$wm_class"}
