#!/usr/bin/env bash
# Builds a compressed sound and a plain one in a build folder of its own and deletes them: the next build must make
# them again, and the one after that nothing.
set -euo pipefail

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "sound rebuild test: $1" >&2; exit 1; }

cmake -S "$1" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
sounds=("$work"/share/games/emberdelve/generated/audio/{LevelUp.ogg,CoinPickup.wav})
build() { cmake --build "$work" --target tools/synth/made/LevelUp tools/synth/made/CoinPickup; }

build >/dev/null
for sound in "${sounds[@]}"; do [[ -f $sound ]] || fail "the build did not make $sound"; done
rm "${sounds[@]}"
build >/dev/null
for sound in "${sounds[@]}"; do [[ -f $sound ]] || fail "$sound was deleted and not made again"; done
[[ $(build) == *"no work to do"* ]] || fail "a build with every sound in place synthesised again"
