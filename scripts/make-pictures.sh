#!/usr/bin/env bash
# Regenerates content/pictures with the project's picture generator (tools/picturegen), building it
# into build/ first (or into the folder given as $1). The generator is deterministic: commit its
# output; the test picturegen.matches_content fails when the two drift apart.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target picturegen
rm -f content/pictures/*.png
"$dir/tools/picturegen/picturegen" content/pictures
