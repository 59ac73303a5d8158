#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window on the main menu.
# Without a display it says so and runs the headless demo instead.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display to open a window on; running the headless demo instead." >&2
  exec build/app/sniper --headless --script content/scripts/demo.txt "$@"
fi
exec build/app/sniper "$@"
