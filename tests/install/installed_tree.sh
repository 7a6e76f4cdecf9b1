#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# Installs the build into a scratch folder (DESTDIR) and checks what a user's
# system gets: a menu entry that starts the installed program in a folder
# with a question file, its icon, AppStream data that validates, a manual
# page that renders cleanly, the checker for question files with its own,
# and the documents with both sample tests.
#
# usage: installed_tree.sh BUILD_DIR SOURCE_DIR

set -u
BUILD=${1:?usage: $0 BUILD_DIR SOURCE_DIR}
SOURCE=${2:?usage: $0 BUILD_DIR SOURCE_DIR}
source "$(dirname "$0")/desktop_entry.sh"
PACKAGE=testirovanie   # names the manual page and the documents' folder
export LC_ALL=C.UTF-8

SCRATCH=$(mktemp -d "${TMPDIR:-/tmp}/installtest.XXXXXX") || exit 1
trap 'rm -rf -- "$SCRATCH"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

DESTDIR=$SCRATCH/root cmake --install "$BUILD" >"$SCRATCH/install.log" 2>&1 \
    || { cat "$SCRATCH/install.log" >&2; echo "FAIL: cmake --install" >&2; exit 1; }
root=$SCRATCH/root
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$BUILD/CMakeCache.txt")
[[ -n $prefix && -d $root$prefix ]] || { echo "FAIL: nothing installed under '$prefix'" >&2; exit 1; }

# Everything lands under the prefix: a package has no stray files.
stray=$(cd "$root" && find . -type f | grep -v "^\.$prefix/")
[[ -z $stray ]] && pass "all files under $prefix" || fail "files outside $prefix: $stray"

entries=("$root$prefix"/share/applications/*.desktop)
[[ ${#entries[@]} == 1 && -f ${entries[0]} ]] || { fail "not exactly one desktop entry: ${entries[*]}"; exit 1; }
entry=${entries[0]}
desktop-file-validate "$entry" >"$SCRATCH/validate.log" 2>&1 && ! [[ -s $SCRATCH/validate.log ]] \
    && pass "desktop-file-validate" || fail "desktop-file-validate: $(cat "$SCRATCH/validate.log")"

name=$(desktop_entry_value "$entry" Name)
[[ $name == Тестирование ]] && pass "menu name" || fail "Name is '$name'"
[[ $(desktop_entry_value "$entry" Categories) == *Education\;* ]] \
    && pass "category Education" || fail "Categories lacks Education"

read_desktop_entry "$entry" || { fail "cannot read the entry's command"; exit 1; }
program=${ENTRY_COMMAND[0]}
# A bare name is looked up on PATH, where the installed bin folder is.
[[ $program == /* ]] || program=$prefix/bin/$program
[[ -x $root$program && -f $root$program ]] \
    && pass "Exec runs the installed $program" || fail "Exec names '$program', not installed"
[[ ${#ENTRY_COMMAND[@]} == 1 ]] || fail "the program takes a file and no options, Exec gives: ${ENTRY_COMMAND[*]}"
# "Open with" hands the entry one file, the question file; the entry claims
# no type of file, so that it is offered for none by default.
exec_line=$(desktop_entry_value "$entry" Exec)
[[ $exec_line == *" %f" && $exec_line != *%[FuU]* ]] \
    && pass "Exec takes one file (%f)" || fail "Exec does not take one file with %f: $exec_line"
[[ -z $(desktop_entry_value "$entry" MimeType) ]] \
    && pass "no MimeType claimed" || fail "the entry claims MimeType=$(desktop_entry_value "$entry" MimeType)"

# The program reads Query.txt from the folder it starts in, so the entry must
# start it in a folder that has one.
if [[ $ENTRY_PATH != /* ]]; then
    fail "the entry gives no absolute start folder (Path='$ENTRY_PATH')"
elif cmp -s "$root$ENTRY_PATH/Query.txt" "$SOURCE/examples/Query.txt"; then
    pass "Path $ENTRY_PATH holds the sample Query.txt"
else
    fail "no sample Query.txt in the entry's folder $ENTRY_PATH"
fi

icon=$(desktop_entry_value "$entry" Icon)
[[ -n $icon && -f $root$prefix/share/icons/hicolor/scalable/apps/$icon.svg ]] \
    && pass "icon $icon.svg" || fail "no scalable icon for Icon='$icon'"
xmllint --noout "$root$prefix/share/icons/hicolor/scalable/apps/$icon.svg" 2>"$SCRATCH/svg.log" \
    && pass "icon is well-formed" || fail "icon: $(cat "$SCRATCH/svg.log")"

metainfo=("$root$prefix"/share/metainfo/*.metainfo.xml)
if [[ ${#metainfo[@]} == 1 && -f ${metainfo[0]} ]]; then
    appstreamcli validate --no-net "${metainfo[0]}" >"$SCRATCH/appstream.log" 2>&1 \
        && pass "appstreamcli validate" || fail "appstreamcli validate: $(cat "$SCRATCH/appstream.log")"
    grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "${metainfo[0]}" \
        && pass "metainfo launches $(basename "$entry")" || fail "metainfo does not name $(basename "$entry")"
    id=$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "${metainfo[0]}")
    [[ $(basename "${metainfo[0]}") == "$id.metainfo.xml" ]] \
        && pass "metainfo file named after its id" || fail "metainfo file is not named $id.metainfo.xml"
else
    fail "not exactly one metainfo file: ${metainfo[*]}"
fi

man_page=$root$prefix/share/man/man1/$PACKAGE.1.gz
if [[ -f $man_page ]]; then
    MANWIDTH=80 man --warnings -E UTF-8 -l "$man_page" >"$SCRATCH/man.txt" 2>"$SCRATCH/man.log"
    [[ ! -s $SCRATCH/man.log ]] && pass "manual page renders without warnings" \
        || fail "man: $(cat "$SCRATCH/man.log")"
    # The paths it names are those of the install, not of some other prefix.
    grep -q "$ENTRY_PATH/Query.txt" "$SCRATCH/man.txt" \
        && pass "manual page names the sample's folder" || fail "manual page does not name $ENTRY_PATH"
else
    fail "no manual page $man_page"
fi

# The checker for question files beside the program, with a manual page of its own.
checker=$root$prefix/bin/$PACKAGE-check
if [[ -x $checker && -f $checker ]]; then
    "$checker" "$root$ENTRY_PATH/Query.txt" >"$SCRATCH/check.txt" 2>&1
    status=$?
    (( status == 0 )) && pass "installed checker finds the sample ready" \
        || fail "checker on the sample, status $status: $(cat "$SCRATCH/check.txt")"
else
    fail "no checker $prefix/bin/$PACKAGE-check"
fi
checker_man=$root$prefix/share/man/man1/$PACKAGE-check.1.gz
if [[ -f $checker_man ]]; then
    MANWIDTH=80 man --warnings -E UTF-8 -l "$checker_man" >"$SCRATCH/check-man.txt" 2>"$SCRATCH/check-man.log"
    [[ ! -s $SCRATCH/check-man.log ]] && pass "checker's manual page renders without warnings" \
        || fail "man $PACKAGE-check: $(cat "$SCRATCH/check-man.log")"
else
    fail "no manual page $checker_man"
fi

# The same pages in Russian, where `man` under a Russian locale looks.
for page in $PACKAGE $PACKAGE-check; do
    ru_man=$root$prefix/share/man/ru/man1/$page.1.gz
    if [[ -f $ru_man ]]; then
        MANWIDTH=80 man --warnings -E UTF-8 -l "$ru_man" >"$SCRATCH/ru-man.txt" 2>"$SCRATCH/ru-man.log"
        [[ ! -s $SCRATCH/ru-man.log ]] && pass "Russian manual page $page renders without warnings" \
            || fail "man ru/$page: $(cat "$SCRATCH/ru-man.log")"
        grep -q "ОПИСАНИЕ" "$SCRATCH/ru-man.txt" && grep -q "$ENTRY_PATH/Query.txt\|examples" "$SCRATCH/ru-man.txt" \
            && pass "Russian manual page $page is Russian and names the install's paths" \
            || fail "Russian manual page $page: $(head -5 "$SCRATCH/ru-man.txt")"
    else
        fail "no Russian manual page $ru_man"
    fi
done

doc=$root$prefix/share/doc/$PACKAGE
guide=$doc/docs/rukovodstvo-uchitelya.html
python3 "$SOURCE/tests/scripts/guide_links.py" "$guide" >"$SCRATCH/guide.log" 2>&1 \
    && pass "the teacher's guide, its pictures beside it" || fail "guide: $(cat "$SCRATCH/guide.log")"
cmp -s "$doc/examples/Query.txt" "$SOURCE/examples/Query.txt" \
    && cmp -s "$doc/examples/utf8/Query.txt" "$SOURCE/examples/utf8/Query.txt" \
    && pass "both samples in $doc/examples" || fail "samples missing from $doc/examples"
for file in copyright changelog.gz README.md; do
    [[ -s $doc/$file ]] || fail "no $file in $doc"
done
gzip -t "$doc/changelog.gz" 2>/dev/null || fail "changelog.gz is not gzip"

(( failures == 0 )) || { echo "$failures check(s) failed" >&2; exit 1; }
echo PASS
