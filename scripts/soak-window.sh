#!/usr/bin/env bash
# A soak of the windowed game: scripted play in one process under a virtual X server (xvfb-run)
# with Mesa's software renderer, at 1280x720, for MINUTES of real time (10 unless given): the
# range (two shots), level 1 (three shots through the rifle, the rest counted, then Leave on its
# win settlement) and a duel in room 1 (a shot every 9.5 s, then Claim), again and again. Every
# minute it reads the game's resident memory; at the end it prints them, the growth from minute 1
# to the last, and the warnings and errors of the game's log. The game is stopped after the last
# reading. Not a test: it takes its minutes.
#
#   scripts/soak-window.sh [MINUTES] [BUILD_DIR]     (default 10 and build, as scripts/play.sh builds it)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-10}"
build="$(cd "$root" && realpath -m "${2:-build}")"
case "$minutes" in '' | *[!0-9]* | 0) echo "MINUTES is a whole number above 0, not \"$minutes\"" >&2; exit 2 ;; esac
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build"

work="$(mktemp -d)"
game_pid=""
runner_pid=""
cleanup() {
  if [ -n "$game_pid" ]; then kill -KILL "$game_pid" 2>/dev/null || true; fi
  if [ -n "$runner_pid" ]; then wait "$runner_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shot: raise, hold, fire through the middle of the scope, then watch the bullet and its score.
shot() { printf 'pointer down 640 360\nwait 1.5\npointer up 640 360\nwait %s\n' "$1"; }
loop() {
  printf 'press "Main Menu/Canvas/Home/Modes/Content/Training"\nwait 2\n'
  shot 9; shot 9
  printf 'key Escape\nwait 2\n'
  printf 'press "Main Menu/Canvas/Home/Modes/Content/Campaign"\nwait 1\n'
  printf 'press "Main Menu/Popups/PVE - Level Selection/Levels/Content/Level 1"\nwait 1\n'
  printf 'press "Main Menu/Popups/PVE - Level Info/Start"\nwait 3\n'
  shot 10; shot 10; shot 10
  # Seven more shots of 5 points: 35 to 65 in all, a win at the tenth shot whatever the three scored.
  printf 'expect PveCtrl.Shot == 3\n'
  for _ in $(seq 7); do printf 'call PveCtrl.NotifyHit 5\n'; done
  printf 'wait 3\npress "Main Menu/Popups/PVE - Settlement Win/Leave"\nwait 3\nkey Escape\nwait 1\n'
  # Ten turns of at most 20 s and their banners: a shot every 9.5 s hits each of the player's.
  printf 'set GameData.Coins 1234\npress "Main Menu/Canvas/Home/Modes/Content/Duel"\nwait 1\n'
  printf 'press "Main Menu/Popups/Room Selection/Rooms/Room 1/Coins"\nwait 3\n'
  for _ in $(seq 26); do shot 8; done
  printf 'expect ModeCtrl.playerRecord.count == 5\nexpect ModeCtrl.rivalRecord.count == 5\n'
  printf 'press "Main Menu/Popups/PVP - Settlement/Claim"\nwait 3\nkey Escape\nwait 1\n'
}
# Far more rounds than the minutes hold: the game is stopped after the last reading.
{
  printf 'key Escape\nwait 1\n'  # the tutorial's card
  for _ in $(seq $((minutes * 10))); do loop; done
} >"$work/soak.txt"

export SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
# The shell in between writes its own process id and becomes the game, so that id is the game's.
xvfb-run -a -s "-screen 0 1280x720x24 -nolisten tcp" \
  sh -c 'echo $$ >"$0"; exec "$@"' "$work/pid" \
  "$build/app/sniper" --data-dir "$work/data" --content "$root/content" --seed 1 --no-vsync \
  --width 1280 --height 720 --script "$work/soak.txt" >"$work/out.txt" 2>&1 &
runner_pid=$!
for _ in $(seq 100); do [ -s "$work/pid" ] && break; sleep 0.1; done
[ -s "$work/pid" ] || { echo "the game did not start:" >&2; cat "$work/out.txt" >&2; exit 1; }
game_pid="$(cat "$work/pid")"

resident_kb() { awk '$1 == "VmRSS:" { print $2 }' "/proc/$game_pid/status" 2>/dev/null; }
declare -a rss
for minute in $(seq "$minutes"); do
  sleep 60
  rss[$minute]="$(resident_kb)"
  if [ -z "${rss[$minute]}" ]; then
    wait "$runner_pid" && code=0 || code=$?
    game_pid=""
    runner_pid=""
    echo "the game ended in minute $minute (exit code $code) before the soak did:" >&2
    tail -20 "$work/out.txt" >&2
    exit 1
  fi
  echo "minute $minute: resident memory $((rss[$minute] / 1024)) MB (${rss[$minute]} kB)"
done

log="$work/data/sniper.log"
echo "At 1280x720, software renderer ($(grep -o 'OpenGL .*' "$work/out.txt" | head -1 | cut -c1-90))."
echo "Resident memory: minute 1 ${rss[1]} kB, minute $minutes ${rss[$minutes]} kB:" \
  "$(( rss[minutes] - rss[1] )) kB in $((minutes - 1)) minutes"
# Each round sets the coins to 1234 on its way to the duel: the log says "Coins: 1234" once a round.
echo "Rounds reaching their duel: $(grep -c '^\[info\] Coins: 1234$' "$log" || true)"
echo "The log: $(grep -c '^\[error\]' "$log" || true) errors, $(grep -c '^\[warning\]' "$log" || true) warnings"
grep '^\[error\]\|^\[warning\]' "$log" | sort | uniq -c | head -20 || true
