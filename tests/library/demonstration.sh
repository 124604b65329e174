#!/bin/bash
# Plays ./run's demonstration, and plays it again without each family's lines, which must be heard.
# Usage: demonstration.sh HOST LIBRARY
source "$(dirname "$0")/common.sh"
host=$1 library=$2

rms_db() {
    sox "$@" --null stats 2>&1 | awk '/^RMS lev dB/ { print ($4 == "-inf" ? -999 : int($4)) }'
}

# The output level changes nothing that is heard, and keeps every take as long as the whole tour.
{
    cat "$root/tools/host/demonstration.txt"
    echo "21:1 OutputVolume 0"
} > tour
grep -w OutputVolume tour > dry

"$host" "$library" --script tour --output tour.wav
"$host" "$library" --script dry --output dry.wav

loop_db=$(rms_db dry.wav)
tour_db=$(rms_db tour.wav)
((tour_db > loop_db - 6)) || fail "The demonstration plays at $tour_db dB, the loop at $loop_db dB."
[[ $(sox tour.wav --null 2>&1) != *clipped* ]] || fail "The demonstration clips."

declare -A lines_of=(
    [Isolate]='IsolatorButton|IsoLowVolume|IsoMidVolume|IsoHiVolume|TransRollButton'
    [K-ZONE]='KzoneLevelVolume|KzonePosition|KzoneTouch|ClapButton|SnareButton|RollButton|PitchVolume'
    [Scene]='EchoButton|SpiralUpButton|NoiseButton|ReverbUpButton|SceneVolume|Sub1Volume'
    [Release]='ReleaseLever|VinylBrakeSwitch|BackSpinSwitch'
)

for family in "${!lines_of[@]}"; do
    grep -v -w -E "${lines_of[$family]}" tour > without
    (($(wc -l < without) < $(wc -l < tour))) || fail "The demonstration has no $family lines."
    "$host" "$library" --script without --output without.wav

    # Over the whole tour, what the family adds is at most 20 dB below the loop itself.
    added_db=$(rms_db --combine mix --volume 1 tour.wav --volume -1 without.wav)
    ((added_db > loop_db - 20)) || fail "$family adds only $added_db dB to a loop of $loop_db dB."
done
