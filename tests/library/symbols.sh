#!/bin/bash
# Usage: symbols.sh LIBRARY
source "$(dirname "$0")/common.sh"
library=$1
entry_points=(NewPlugIn VSTPluginMain _PI_GetRoutineDescriptor)

if [[ $library == *.dll ]]; then
    x86_64-w64-mingw32-objdump --private-headers "$library" > headers
    sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/ s/^\t\[.*\] //p' headers > exports
    awk '/DLL Name:/ { print $3 }' headers > imports
    system='(advapi32|comdlg32|dxgi|gdi32|imm32|kernel32|msvcrt|ole32|oleaut32|shell32|shlwapi|user32|version|wininet'
    system+='|winmm|ws2_32|wsock32)\.dll'
else
    entry_points+=(main)
    nm --dynamic --defined-only --just-symbols "$library" > exports
    objdump --private-headers "$library" | awk '/NEEDED/ { print $2 }' > imports
    system='(ld-linux-x86-64|lib(asound|c|freetype|gcc_s|jpeg|m|png16|stdc\+\+|z))\.so\.[0-9]+'
fi

diff <(printf '%s\n' "${entry_points[@]}" | sort) <(sort exports) || fail "These are not the exports that hosts expect."
[[ -s imports ]] || fail "The imports could not be read."
! grep --invert-match --ignore-case --line-regexp -E "$system" imports || fail "Users would have to install these."
