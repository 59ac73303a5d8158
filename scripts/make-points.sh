#!/usr/bin/env bash
# Regenerates the duel's aim-point templates (DuelTarget, RoomRivalPoints1-5) in content/templates
# with tools/pointgen. The folder's other templates are made by hand, so only these are replaced.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target pointgen
"$dir/tools/pointgen/pointgen" content/templates
