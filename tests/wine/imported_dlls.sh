#!/bin/bash
# The Windows program is one self-contained file: every DLL it imports is
# one that Windows itself brings, none from the compiler or from Qt.
#
# usage: imported_dlls.sh OBJDUMP PROGRAM.exe
set -u
objdump=${1:?usage: $0 OBJDUMP PROGRAM.exe}
program=${2:?usage: $0 OBJDUMP PROGRAM.exe}

# Windows 10's own DLLs, in System32 on every installation.
windows_dlls=" advapi32.dll comdlg32.dll d3d9.dll dwmapi.dll dwrite.dll gdi32.dll imm32.dll
kernel32.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll setupapi.dll shell32.dll shlwapi.dll
user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll authz.dll
mpr.dll dxgi.dll d3d11.dll shcore.dll "

imports=$("$objdump" -p "$program" | sed -n 's/^[[:space:]]*DLL Name: \(.*\)$/\1/p' | tr 'A-Z' 'a-z' | sort -u)
[[ -n $imports ]] || { echo "FAIL: objdump lists no imported DLLs in $program" >&2; exit 1; }
echo "imported DLLs: $(tr '\n' ' ' <<<"$imports")"
status=0
for dll in $imports; do
    if [[ $windows_dlls != *" $dll "* && $windows_dlls != *$'\n'"$dll "* ]]; then
        echo "FAIL: $program imports $dll, which Windows does not bring" >&2
        status=1
    fi
done
(( status == 0 )) && echo PASS
exit $status
