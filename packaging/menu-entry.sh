#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Puts «Тестирование» into your own menu, without administrator rights: a
# copy of testirovanie.desktop that starts the program of this folder in
# this folder, with the test Query.txt that lies here.
# Usage: ./menu-entry.sh
set -e
here=$(cd "$(dirname "$0")" && pwd)
apps=${XDG_DATA_HOME:-$HOME/.local/share}/applications
mkdir -p "$apps"
# An entry's values write a backslash twice; inside Exec's quotes a
# backslash, a double quote, a backquote and a dollar sign get one before them
# first, and a percent sign is written twice, as it starts a field code there.
value=$(printf '%s' "$here" | sed 's/\\/\\\\/g')
quoted=$(printf '%s' "$here" | sed 's/[\\"`$]/\\&/g; s/\\/\\\\/g; s/%/%%/g')
while IFS= read -r line; do
    case $line in
        '#'*) ;;
        Exec=*) printf 'Exec="%s/testirovanie" %%f\nPath=%s\n' "$quoted" "$value" ;;
        Icon=*) printf 'Icon=%s/testirovanie.svg\n' "$value" ;;
        *) printf '%s\n' "$line" ;;
    esac
done < "$here/testirovanie.desktop" > "$apps/testirovanie.desktop"
echo "$apps/testirovanie.desktop"
