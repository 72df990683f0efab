#!/bin/sh
# Builds the sound generator; with --run it also regenerates data/sounds/ (WAVs and sounds.json).
#   tools/sound-synth/build.sh [--run [out-dir]]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$here/build"
${CXX:-c++} -std=c++20 -O2 -Wall -Wextra -o "$here/build/sound-synth" \
    "$here/main.cpp" "$here/effects.cpp" "$here/guns.cpp" "$here/music.cpp" $(pkg-config --cflags --libs sndfile)
if [ "${1:-}" = "--run" ]; then
    "$here/build/sound-synth" "${2:-$here/../../data/sounds}"
fi
