#!/usr/bin/env bash
# Measures the windowed game under a virtual X server with Mesa's software renderer, at
# 1280x720. On the range: the frame time (median and 99th percentile over 600 frames) without
# and with the scope open, and the resident memory after a minute of play (aiming and shooting).
# On the main menu: the frame time over 600 frames from a popup's opening (the tool tip, which
# grows in and shows for about two of the ten seconds), the time from start to the first menu
# frame on the screen, and the resident memory after a minute of going through the pages and
# opening popups. Frames are not held to the
# display (no vsync), so the figures are what a frame costs. Each figure is set beside the same
# measure of a bare window (the game's window and context, only cleared and swapped), taken in
# the same run, because a shared machine's absolute times say little.
#
#   scripts/bench-window.sh [BUILD_DIR]     (default build, as scripts/play.sh builds it)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$root" && realpath -m "${1:-build}")"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build"

work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# One X server for every run, so its start-up is not counted against the game's.
Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"
export SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

# run NAME [sniper options...]: the frame log of one run is $work/NAME.log; prints the start
# time in milliseconds since the epoch.
run() {
  local name="$1"
  shift
  local started
  started=$(date +%s%3N)
  "$build/app/sniper" --data-dir "$work/data-$name" --content "$root/content" --seed 1 --no-vsync \
    --width 1280 --height 720 --frame-log "$work/$name.log" "$@" >"$work/$name.out" 2>&1 ||
    { echo "the run \"$name\" failed:" >&2; cat "$work/$name.out" >&2; exit 1; }
  echo "$started"
}

# A script starts on the menu, as headless: each closes the tutorial and takes the training card.
enter_range='key Escape\npress "Main Menu/Canvas/Home/Modes/Content/Training"\nframes 3\n'
printf "$enter_range" >"$work/range.txt"
printf "$enter_range"'pointer down 640 360\nwait 1.5\nexpect "Range/arms_sniper_01 :BoltActionSniperRifle.isLookingScope" == true\n' \
  >"$work/scope.txt"
# A minute of play: aim, hold, fire, watch the bullet, again.
{
  printf "$enter_range"
  for _ in $(seq 7); do printf 'pointer down 640 360\nwait 1.5\npointer up 640 360\nwait 7\n'; done
  printf 'wait 1.5\n'
} >"$work/minute.txt"
# The heaviest campaign level (thirty targets and its scenery) and a duel in the woods, from their first frame.
printf 'key Escape\nwait 0.5\nset PveRecordManager.record[7].Status 1\ncall PopupHub.Open "PVE - Level Selection"\nwait 1\npress "Main Menu/Popups/PVE - Level Selection/Levels/Content/Level 7"\nwait 1\npress "Main Menu/Popups/PVE - Level Info/Start"\nwait 3\n' \
  >"$work/level.txt"
printf 'key Escape\nwait 0.5\nset RoomManager.CurrentRoomSetting.id 1\nseed 1\nsend "Go To PVP"\nframes 10\nwait 3\n' >"$work/duel.txt"
# On the menu: the tutorial put away, then the tool tip opens as the measured frames begin.
close_tutorial='key Escape\nwait 0.5\n'
open_tip='call PopupHub.OpenToolTip "Ready"\n'
printf "$close_tutorial$open_tip" >"$work/menu.txt"
# A minute on the menu: each page in turn and a tool tip, again.
{
  printf "$close_tutorial"
  for _ in $(seq 6); do
    for page in Profile Arsenal Store Home; do printf 'press "Main Menu/Canvas/TabBar/%s Tab"\nwait 2\n' "$page"; done
    printf "$open_tip"'wait 2.5\n'
  done
} >"$work/menu-minute.txt"

# percentiles LOG: the median and 99th percentile of a log's frame times
percentiles() {
  printf 'median %.2f ms, 99th percentile %.2f ms (%d frames)' "$(percentile "$1" 0.5)" "$(percentile "$1" 0.99)" \
    "$(grep -c '^frame_ms ' "$1")"
}
# ratio A B: A / B to two decimals
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "n/a" }'; }
# percentile LOG P: the P-th percentile of a log's frame times
percentile() {
  grep '^frame_ms ' "$1" | cut -d' ' -f2 | sort -g |
    awk -v p="$2" '{ v[NR] = $1 } END { i = int(NR * p + 0.999); if (i < 1) i = 1; print v[i] }'
}

bare_started=$(date +%s%3N)
"$build/bench/sniper_bare_window" --frames 600 --width 1280 --height 720 --frame-log "$work/bare.log" \
  >"$work/bare.out" 2>&1 || { echo "the bare window failed:" >&2; cat "$work/bare.out" >&2; exit 1; }
bare_rss=$(awk '$1 == "rss_kb" { print $2 }' "$work/bare.log")
bare_first=$(( $(awk '$1 == "first_frame_unix_ms" { print $2 }' "$work/bare.log") - bare_started ))

run plain --script "$work/range.txt" --frames 600 >/dev/null
run scope --script "$work/scope.txt" --frames 600 >/dev/null
run level --script "$work/level.txt" --frames 600 >/dev/null
run duel --script "$work/duel.txt" --frames 600 >/dev/null
run minute --script "$work/minute.txt" --frames 1 >/dev/null
rss=$(awk '$1 == "rss_kb" { print $2 }' "$work/minute.log")
started=$(run menu --script "$work/menu.txt" --frames 600)
menu_first=$(( $(awk '$1 == "first_frame_unix_ms" { print $2 }' "$work/menu.log") - started ))
run menu-minute --script "$work/menu-minute.txt" --frames 1 >/dev/null
menu_rss=$(awk '$1 == "rss_kb" { print $2 }' "$work/menu-minute.log")

echo "At 1280x720, software renderer ($(grep -o 'OpenGL .*' "$work/plain.out" | head -1 | cut -c1-90))."
echo "The range:"
echo "  frame time, scope closed: $(percentiles "$work/plain.log")"
echo "  frame time, scope open:   $(percentiles "$work/scope.log")"
echo "  resident memory after a minute of play: $((rss / 1024)) MB"
echo "Level 7 (the most targets): frame time $(percentiles "$work/level.log")"
echo "A duel in the woods:         frame time $(percentiles "$work/duel.log")"
echo "The main menu:"
echo "  frame time, a popup opening: $(percentiles "$work/menu.log")"
echo "  start to the first menu frame: $menu_first ms"
echo "  resident memory after a minute on the menu: $((menu_rss / 1024)) MB"
echo "The bare window (same window and context, cleared and swapped), same run:"
echo "  frame time:               $(percentiles "$work/bare.log")"
echo "  start to the first frame: $bare_first ms"
echo "  resident memory:          $((bare_rss / 1024)) MB"
echo "Ratios to the bare window:"
echo "  median frame, scope closed / bare: $(ratio "$(percentile "$work/plain.log" 0.5)" "$(percentile "$work/bare.log" 0.5)")"
echo "  p99 frame, scope closed / bare:    $(ratio "$(percentile "$work/plain.log" 0.99)" "$(percentile "$work/bare.log" 0.99)")"
echo "  p99 frame, scope open / bare:      $(ratio "$(percentile "$work/scope.log" 0.99)" "$(percentile "$work/bare.log" 0.99)")"
echo "  p99 frame, level 7 / bare:         $(ratio "$(percentile "$work/level.log" 0.99)" "$(percentile "$work/bare.log" 0.99)")"
echo "  p99 frame, duel / bare:            $(ratio "$(percentile "$work/duel.log" 0.99)" "$(percentile "$work/bare.log" 0.99)")"
echo "  median frame, menu with a popup opening / bare: $(ratio "$(percentile "$work/menu.log" 0.5)" "$(percentile "$work/bare.log" 0.5)")"
echo "  p99 frame, menu with a popup opening / bare:    $(ratio "$(percentile "$work/menu.log" 0.99)" "$(percentile "$work/bare.log" 0.99)")"
echo "  start to the first menu frame / bare:           $(ratio "$menu_first" "$bare_first")"
echo "  resident memory, range minute / bare: $(ratio "$rss" "$bare_rss") ($(((rss - bare_rss) / 1024)) MB above)"
echo "  resident memory, menu minute / bare:  $(ratio "$menu_rss" "$bare_rss") ($(((menu_rss - bare_rss) / 1024)) MB above)"
