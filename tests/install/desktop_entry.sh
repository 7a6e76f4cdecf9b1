# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Sourced by the install checks: reads a desktop entry's Exec and Path.
# Sets ENTRY_COMMAND (an array: the program, then its arguments) and
# ENTRY_PATH (empty when the entry has none).

# The value of key $2 in the [Desktop Entry] group of file $1.
desktop_entry_value() {
    awk -v key="$2" '
        /^\[/ { group = $0; next }
        group == "[Desktop Entry]" && index($0, key "=") == 1 {
            print substr($0, length(key) + 2); exit
        }' "$1"
}

read_desktop_entry() {
    local exec
    exec=$(desktop_entry_value "$1" Exec)
    [[ -n $exec ]] || { echo "no Exec in $1" >&2; return 1; }
    # Quoting would need the entry's own unquoting rules; this program's
    # entry has no use for it.
    [[ $exec != *[\"\'\\]* ]] || { echo "Exec is quoted, not understood: $exec" >&2; return 1; }
    read -r -a ENTRY_COMMAND <<<"$exec"
    local -a kept=()
    local word
    for word in "${ENTRY_COMMAND[@]}"; do
        [[ $word == %? ]] || kept+=("$word")   # field codes: started from the menu, no file is passed
    done
    ENTRY_COMMAND=("${kept[@]}")
    ENTRY_PATH=$(desktop_entry_value "$1" Path)
}
