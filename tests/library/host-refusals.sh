#!/bin/bash
# Usage: host-refusals.sh HOST LIBRARY
source "$(dirname "$0")/common.sh"
host=$1 library=$2

refuses() {
    local expected=$1 status=0
    shift
    "$host" "$@" 2> complaint || status=$?
    sed --in-place '/^JUCE v/d' complaint # The greeting of a debug build.

    [[ $status == 1 && $(wc -l < complaint) == 1 && $(< complaint) == "tvl-host: "*"$expected"* && ! -e out.wav ]] \
        || fail "For $*: expected one line with '$expected', but got status $status and: $(< complaint)"
}

refuses_to_play() {
    refuses "$1" "$library" --output out.wav "${@:2}"
}

refuses_line() {
    printf '1:1 EchoButton on # fine\n%s\n' "$2" > script
    refuses_to_play "script: line 2: $1" --script script
}

sox --null --rate 48000 --bits 16 --channels 2 good.wav synth 0.01 sine 440 gain -6
sox good.wav --channels 3 surround.wav
sox good.wav --encoding u-law telephone.wav
head --bytes 30 good.wav > cut.wav
head --bytes 36 good.wav > empty.wav
echo "some words, and no more than that" > words

refuses "name a plug-in"
refuses "nothing to do" "$library"
refuses "missing.so" missing.so --describe
refuses "words" words --describe
refuses "not a VST 2.4 plug-in" /usr/lib/x86_64-linux-gnu/libz.so.1 --describe
refuses "cannot be written" "$library" --input good.wav --output nowhere/out.wav
DISPLAY='' refuses "no X display" "$library" --show

refuses_to_play "is a second" "$library"
refuses_to_play "no option --loud" --loud
refuses_to_play "--input must be followed by WAV" --input
refuses_to_play "the block must be a number from 1" --block 0
refuses_to_play "the rate must be" --rate 48k
refuses_to_play "the tempo must be" --tempo nan
refuses_to_play "its own rate" --input good.wav --rate 44100

refuses_to_play "missing.wav: cannot be read" --input missing.wav
refuses_to_play "cannot be read" --script .
refuses_to_play "words: not a WAV file" --input words
refuses_to_play "cut short" --input cut.wav
refuses_to_play 'no "data" chunk' --input empty.wav
refuses_to_play "neither mono nor stereo" --input surround.wav
refuses_to_play "the samples are neither" --input telephone.wav

refuses_line 'the plug-in has no parameter "Wobble"' "1:1 Wobble on"
refuses_line "a time is written" "5 EchoButton on"
refuses_line "a bar must be" "0:1 EchoButton on"
refuses_line "a value must be" "1:1 SceneVolume 128"
refuses_line "a denominator must be" "1:1 ReleaseLever 1/0"
refuses_line "expected" "1:1 SceneVolume 0 to 1"
