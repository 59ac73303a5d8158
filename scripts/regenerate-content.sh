#!/usr/bin/env bash
# Regenerates one folder of generated content with its project tool, building the tool into
# build/ first (or into the folder given as $4). The tools are deterministic: commit their output;
# the test TOOL.matches_content fails when the two drift apart.
#
#   scripts/regenerate-content.sh TOOL FOLDER EXT [BUILD_DIR]     e.g. soundgen sounds wav
set -euo pipefail
cd "$(dirname "$0")/.."
tool=$1 folder=$2 ext=$3 dir=${4:-build}
cmake -S . -B "$dir" -G Ninja >/dev/null
cmake --build "$dir" --target "$tool"
rm -f "content/$folder"/*."$ext"
"$dir/tools/$tool/$tool" "content/$folder"
