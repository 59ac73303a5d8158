#!/usr/bin/env bash
# Plays the campaign by itself in parallel processes, one range of levels each, and merges
# their reports into one CSV with its SVG picture beside it.
#   scripts/autoplay.sh SKILL RUNS REPORT.csv [PROCESSES] [SEED]
# e.g. scripts/autoplay.sh 1 200 docs/autoplay/skill-1.csv 4
set -euo pipefail
if [[ $# -lt 3 ]]; then
  echo "usage: $0 SKILL RUNS REPORT.csv [PROCESSES] [SEED]" >&2
  exit 2
fi
skill=$1 runs=$2 report=$3 processes=${4:-4} seed=${5:-1}
cd "$(dirname "$0")/.."
sniper=build/app/sniper
[[ -x $sniper ]] || scripts/build.sh build
levels=$(grep -c '"level":' content/levels/Campaign.json)
parts=$(mktemp -d)
trap 'rm -rf "$parts"' EXIT

pids=() files=()
for ((i = 0; i < processes; i++)); do
  first=$((i * levels / processes + 1))
  last=$(((i + 1) * levels / processes))
  ((first <= last)) || continue
  file="$parts/levels-$first-$last.csv"
  files+=("$file")
  "$sniper" --headless --autoplay campaign --skill "$skill" --runs "$runs" --seed "$seed" \
    --levels "$first-$last" --report "$file" --data-dir "$parts/data-$i" &
  pids+=($!)
done
# Every process is waited for, so that none is still writing when the parts are cleared away.
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || { echo "autoplay: a range of levels failed; see above" >&2; exit 1; }
mkdir -p "$(dirname "$report")"
"$sniper" --headless --autoplay merge --report "$report" "${files[@]}"
echo "autoplay: $report and ${report%.csv}.svg"
