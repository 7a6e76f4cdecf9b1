#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The Windows program starts on every 64-bit Windows 10 from version 1809
# on: it imports no function that came with a later Windows. Wine brings
# every function whatever version of Windows it claims to be, so only the
# program's imports can tell.
#
# Which Windows a function came with is read from the cross compiler's own
# Windows headers: a function they declare for Windows 8.1 is older than
# Windows 10; one they declare only for Windows 10 or later came with some
# release of it, which the list below gives as its build number for each
# function known here. A function of Windows 10 not on the list, or one
# the headers do not declare at all, fails until it is looked up and added;
# one on the list from a build after 1809's (17763) fails. msvcrt.dll, the C
# library of every Windows, is not in the headers and not judged.
#
# usage: imported_functions.sh OBJDUMP COMPILER PROGRAM.exe
#   Prints every imported function with what it came with.
set -u
objdump=${1:?usage: $0 OBJDUMP COMPILER PROGRAM.exe}
compiler=${2:?usage: $0 OBJDUMP COMPILER PROGRAM.exe}
program=${3:?usage: $0 OBJDUMP COMPILER PROGRAM.exe}

newest_build=17763   # Windows 10 version 1809

# Functions that came with Windows 10 or that the headers do not declare,
# with the build of Windows that brought each.
known='AdjustWindowRectExForDpi 14393 Windows 10 version 1607
EnableNonClientDpiScaling 14393 Windows 10 version 1607
GetAwarenessFromDpiAwarenessContext 14393 Windows 10 version 1607
GetDpiForWindow 14393 Windows 10 version 1607
GetSystemMetricsForDpi 14393 Windows 10 version 1607
GetWindowDpiAwarenessContext 14393 Windows 10 version 1607
SystemParametersInfoForDpi 14393 Windows 10 version 1607
SetProcessDpiAwarenessContext 15063 Windows 10 version 1703
SystemFunction036 2600 Windows XP'

scratch=$(mktemp -d "${TMPDIR:-/tmp}/imported-functions.XXXXXX") || exit 1
trap 'rm -rf "$scratch"' EXIT

# The headers of what the program imports, DLL by DLL.
cat >"$scratch/headers.c" <<'HEADERS'
#include <winsock2.h>
#include <windows.h>
#include <aclapi.h>
#include <authz.h>
#include <commdlg.h>
#include <d3d11.h>
#include <d3d9.h>
#include <dwmapi.h>
#include <dxgi1_6.h>
#include <imm.h>
#include <lm.h>
#include <mmsystem.h>
#include <psapi.h>
#include <roapi.h>
#include <setupapi.h>
#include <shellscalingapi.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <synchapi.h>
#include <userenv.h>
#include <uxtheme.h>
#include <winstring.h>
#include <winver.h>
#include <wtsapi32.h>
HEADERS
# The words of the headers as a program for Windows 8.1 sees them, and as
# one for the latest Windows 10 does.
declared() {
    "$compiler" -x c -E -P -D_WIN32_WINNT="$1" -DWINVER="$1" -DNTDDI_VERSION="$2" \
        "$scratch/headers.c" | tr -c 'A-Za-z0-9_' '\n' | sort -u
}
declared 0x0603 0x06030000 >"$scratch/windows-8.1" || { echo "FAIL: $compiler cannot read the Windows headers" >&2; exit 1; }
declared 0x0A00 0x0A00000B >"$scratch/windows-10" || { echo "FAIL: $compiler cannot read the Windows headers" >&2; exit 1; }

# DLL!function for every function imported by name.
"$objdump" -p "$program" | awk '
    /^[[:space:]]*DLL Name:/ { dll = tolower($3); next }
    dll != "" && /^\t[0-9a-f]+\t/ { print dll "!" $NF }
    /^$/ { dll = "" }' | sort -u >"$scratch/imports"
[[ -s $scratch/imports ]] || { echo "FAIL: objdump lists no imported functions in $program" >&2; exit 1; }

status=0
while IFS='!' read -r dll function; do
    if [[ $dll == msvcrt.dll ]]; then
        came="the C library"
    elif entry=$(grep -m1 "^$function " <<<"$known"); then
        read -r _ build version <<<"$entry"
        came="$version (build $build)"
        if (( build > newest_build )); then
            echo "FAIL: $dll!$function came with $came, after Windows 10 version 1809" >&2
            status=1
        fi
    elif grep -qxF -- "$function" "$scratch/windows-8.1"; then
        came="Windows 8.1 or before"
    elif grep -qxF -- "$function" "$scratch/windows-10"; then
        came="Windows 10 or later"
        echo "FAIL: $dll!$function came with Windows 10 or later, and which version is not known here (is it 1809 or before? then add it to the list)" >&2
        status=1
    else
        came="not in the headers"
        echo "FAIL: $dll!$function is in none of the headers, and its Windows is not known here" >&2
        status=1
    fi
    echo "$dll!$function: $came"
done <"$scratch/imports"
echo "$(wc -l <"$scratch/imports") functions imported"
(( status == 0 )) && echo PASS
exit $status
