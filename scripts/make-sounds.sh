#!/usr/bin/env bash
# Regenerates content/sounds with the project's sound generator (tools/soundgen), building it
# into build/ first (or into the folder given as $1). The generator is deterministic: commit its
# output; the test soundgen.matches_content fails when the two drift apart.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target soundgen
rm -f content/sounds/*.wav
"$dir/tools/soundgen/soundgen" content/sounds
