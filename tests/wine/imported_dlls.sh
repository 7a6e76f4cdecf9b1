#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The Windows program is one self-contained file: every DLL it imports is
# one that Windows itself brings, none from the compiler or from Qt.
#
# usage: imported_dlls.sh OBJDUMP PROGRAM.exe
set -u
objdump=${1:?usage: $0 OBJDUMP PROGRAM.exe}
program=${2:?usage: $0 OBJDUMP PROGRAM.exe}

# DLLs in System32 of every Windows 10, and the API sets by which Windows 8
# and later name parts of its own DLLs.
windows_dlls='api-ms-win-core-synch-l1-2-0.dll api-ms-win-core-winrt-l1-1-0.dll
api-ms-win-core-winrt-string-l1-1-0.dll advapi32.dll authz.dll comdlg32.dll d3d9.dll d3d11.dll dwmapi.dll dxgi.dll
gdi32.dll imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll
setupapi.dll shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll
version.dll winmm.dll winspool.drv ws2_32.dll wtsapi32.dll'

imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: \(.*\)$/\1/p' \
          | tr '[:upper:]' '[:lower:]' | sort -u)
[[ -n $imports ]] || { echo "FAIL: objdump lists no imported DLLs in $program" >&2; exit 1; }
echo "imported DLLs: $(tr '\n' ' ' <<<"$imports")"
status=0
for dll in $imports; do
    if ! tr ' ' '\n' <<<"$windows_dlls" | grep -qxF -- "$dll"; then
        echo "FAIL: $program imports $dll, which Windows does not bring" >&2
        status=1
    fi
done
(( status == 0 )) && echo PASS
exit $status
