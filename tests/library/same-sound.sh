#!/bin/bash
# Plays the demonstration through the DLL under Wine and through the Linux library, which must have been built.
# Usage: same-sound.sh WINDOWS_HOST DLL
source "$(dirname "$0")/common.sh"

on_windows=("$root/scripts/under-wine" "$1" "$2")
on_linux=("$root/build/linux/tools/host/tvl-host" "$root/dist/linux/TVL-7742 Plug-in.so")

# At this rate the converters take part too.
demonstration=(--script "$root/tools/host/demonstration.txt" --rate 44100)

"${on_windows[@]}" "${demonstration[@]}" --output windows.wav
"${on_linux[@]}" "${demonstration[@]}" --output linux.wav

[[ $(sox linux.wav --null 2>&1) != *clipped* ]] || fail "The demonstration clips."
[[ $(soxi -s windows.wav) == "$(soxi -s linux.wav)" ]] || fail "The two differ in length."
# Only the rounding of the two compilers and their maths libraries may tell them apart.
difference=$(difference_db windows.wav linux.wav)
((difference >= 110)) || fail "The two differ by up to -$difference dB."

# Two libraries that did nothing would agree as well.
"${on_linux[@]}" --rate 44100 --output dry.wav --script <(echo "20:1 SceneVolume 0")
(($(difference_db linux.wav dry.wav) < 20)) || fail "The demonstration sounds like the dry loop."
