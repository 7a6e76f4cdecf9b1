#!/bin/bash
# The Windows program carries its icon and the version information that
# Explorer shows: product name, version, description and copyright.
#
# usage: icon_and_version.sh WINDRES PROGRAM.exe VERSION
set -u
windres=${1:?usage: $0 WINDRES PROGRAM.exe VERSION}
program=${2:?usage: $0 WINDRES PROGRAM.exe VERSION}
version=${3:?usage: $0 WINDRES PROGRAM.exe VERSION}

resources=$(mktemp -d) || exit 1
trap 'rm -rf "$resources"' EXIT
# windres reads the resources back out of the program as a script (UTF-8).
(cd "$resources" && "$windres" -i "$program" -O rc -o resources.rc) \
    || { echo "FAIL: windres cannot read the resources of $program" >&2; exit 1; }
rc=$resources/resources.rc

status=0
expect() {
    grep -qF -- "$2" "$rc" || { echo "FAIL: no $1 in the program's resources (looked for: $2)" >&2; status=1; }
}
expect "icon" " ICON "
IFS=. read -r major minor patch <<<"$version"
expect "file version" "FILEVERSION $major,$minor,$patch,0"
expect "product name" 'VALUE "ProductName", "Тестирование"'
expect "description" 'VALUE "FileDescription", "Тестирование"'
expect "product version" "VALUE \"ProductVersion\", \"$version\""
expect "copyright" 'VALUE "LegalCopyright", "©'
expect "Russian translation" "0x419"
(( status == 0 )) && echo PASS
exit $status
