#!/usr/bin/env bash
# Pooled autoplay reports: one process per seed, at most six at once (the machine is shared),
# their reports merged into one CSV with its SVG picture beside it.
#
#   scripts/autoplay.sh campaign SKILL RUNS REPORT.csv [SEED...]
#       every level RUNS times per seed
#   scripts/autoplay.sh duel SKILL RUNS REPORT.csv CAREER.csv [SEED...]
#       every room RUNS times per seed, with the loadout most of the careers of CAREER.csv
#       (a career report) had on first entering it
#   scripts/autoplay.sh career SKILL HOURS REPORT.csv [SEED...]
#       a career of HOURS game hours per seed
#
# The seeds are 1 2 3 4 unless given. e.g. scripts/autoplay.sh campaign 1 200 docs/autoplay/campaign-skill-1.csv
set -euo pipefail
usage() {
  sed -n '2,12p' "$0" >&2
  exit 2
}
[[ $# -ge 4 ]] || usage
mode=$1 skill=$2 amount=$3 report=$4
shift 4
career=""
if [[ $mode == duel ]]; then
  [[ $# -ge 1 ]] || usage
  career=$1
  shift
fi
seeds=("$@")
((${#seeds[@]} > 0)) || seeds=(1 2 3 4)
cd "$(dirname "$0")/.."
sniper=build/app/sniper
[[ -x $sniper ]] || scripts/build.sh build
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT
max_processes=6

# The loadout "RIFLE SCOPE" that most careers first entered ROOM with, from the career's rooms.
first_loadout() {
  awk -F, -v room="$1" 'NR > 1 && $1 == room && $4 > best { best = $4; loadout = $2 " " $3 }
                        END { print (loadout == "" ? "1 0" : loadout) }' "${career%.csv}-rooms.csv"
}

jobs_list=()
case $mode in
  campaign)
    for seed in "${seeds[@]}"; do
      jobs_list+=("--autoplay campaign --skill $skill --runs $amount --seed $seed --report $parts/seed-$seed.csv")
    done ;;
  duel)
    [[ -f ${career%.csv}-rooms.csv ]] || { echo "autoplay: no ${career%.csv}-rooms.csv beside $career" >&2; exit 2; }
    rooms=$(grep -cE '"(:Room\.)?roomSetting"' "content/popups/Room Selection.json")  # a room's record, or a RoomCard's override of it
    for ((room = 1; room <= rooms; room++)); do
      read -r rifle scope < <(first_loadout "$room")
      for seed in "${seeds[@]}"; do
        jobs_list+=("--autoplay duel --room $room --skill $skill --runs $amount --rifle $rifle --scope $scope --seed $seed --report $parts/room-$room-seed-$seed.csv")
      done
    done ;;
  career)
    for seed in "${seeds[@]}"; do
      jobs_list+=("--autoplay career --skill $skill --hours $amount --seed $seed --report $parts/seed-$seed.csv")
    done ;;
  *) usage ;;
esac

# Every process is waited for, so that none is still writing when the parts are cleared away.
failed=0
running=0
for ((i = 0; i < ${#jobs_list[@]}; i++)); do
  # shellcheck disable=SC2086 # the job's words are split on purpose
  "$sniper" --headless ${jobs_list[$i]} --data-dir "$parts/data-$i" > "$parts/out-$i.txt" &
  running=$((running + 1))
  if ((running >= max_processes)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
cat "$parts"/out-*.txt | grep -E 'real time|game hours a CPU|^duel:|^career:' || true
((failed == 0)) || { echo "autoplay: a process failed; see above" >&2; exit 1; }
mkdir -p "$(dirname "$report")"
mapfile -t files < <(find "$parts" -maxdepth 1 -name '*.csv' ! -name '*-rooms.csv' | sort)
"$sniper" --headless --autoplay merge --report "$report" "${files[@]}"
echo "autoplay: $report and ${report%.csv}.svg"
