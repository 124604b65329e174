#!/bin/bash
# Usage: host-playing.sh HOST LIBRARY
source "$(dirname "$0")/common.sh"
host=$1 library=$2

# Every kind of file comes back as sox reads it, 32 frames late. The plug-in fades in during the first 10 ms.
for format in "-b 8 -c 1" "-b 16 -c 2" "-b 24 -c 2" "-b 32 -c 1" "-b 32 -c 2 -e floating-point"; do
    # shellcheck disable=SC2086
    sox --null --rate 48000 $format in.wav synth 4800s sine 440 sine 1000 gain -6
    sox in.wav late.wav pad 32s trim 0 4800s
    "$host" "$library" --input in.wav --output out.wav
    (($(difference_db out.wav late.wav trim 0.01) >= 120)) || fail "A file made with $format does not come back."
done

# At 240 BPM this closes the isolator 1.5 s in, which is in the middle of a block.
printf '%s\n' "2:3 IsolatorButton on" "1:1 IsoMidVolume 1/2 to 0 over 1" "1:2 IsoLowVolume 0" > script
sox --null --rate 48000 --channels 2 in.wav synth 2 sine 440 gain -6
sox in.wav late.wav pad 32s trim 0 2
"$host" "$library" --input in.wav --script script --tempo 240 --block 65536 --output out.wav

(($(difference_db out.wav late.wav trim 0.01 =1.499) >= 120)) || fail "The scripted change came early."
(($(difference_db out.wav late.wav trim 1.5 0.02) < 20)) || fail "The scripted change came late."
