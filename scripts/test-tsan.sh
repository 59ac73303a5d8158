#!/usr/bin/env bash
# The services' tests and the game's, built with ThreadSanitizer into build-tsan/ and run; any
# data race fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSNIPER_TSAN=ON -DSNIPER_BENCH=OFF >/dev/null
cmake --build build-tsan --parallel "$(nproc)" --target sdk_tests game_tests
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
export SNIPER_CONTENT_DIR="$PWD/content"
build-tsan/tests/sdk_tests
build-tsan/tests/game_tests
