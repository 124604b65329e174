# shellcheck shell=bash
# What the test scripts share. They work in a folder of their own, which goes when they end.
set -euo pipefail

# shellcheck disable=SC2034
root=$(realpath "$(dirname "$0")/../..")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() {
    echo "$*" >&2
    exit 1
}

# The largest difference between two sound files, in dB below full scale. Further arguments are effects for sox.
difference_db() {
    sox --combine mix --volume 1 "$1" --volume -1 "$2" --null "${@:3}" stats 2>&1 \
        | awk '/^Pk lev dB/ { print ($4 == "-inf" ? 999 : int(-$4)) }'
}
