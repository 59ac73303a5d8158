#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer + UBSan) and runs each for SECONDS
# seconds (default 120). Exits non-zero when any fuzzer finds a crash, leak or broken invariant;
# the input that shows it is kept in build-fuzz/findings/<fuzzer>/.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-120}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: $0 [SECONDS]   (a positive whole number)" >&2
  exit 2
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
# The fuzzers need clang and its libFuzzer runtime on top of the usual packages.
"$root/scripts/install-deps.sh" clang libclang-rt-14-dev
build="$root/build-fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DSNIPER_FUZZ=ON -DSNIPER_BENCH=OFF >/dev/null
ninja -C "$build" -j8 fuzzers

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

failed=()
for seeds in "$root"/fuzz/corpus/*/; do
  name="$(basename "$seeds")"
  corpus="$build/corpus/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  max_len="$(cat "$build/fuzz/$name.max_len")"
  echo "== $name for ${seconds}s (inputs up to $max_len bytes)"
  # New inputs go to the build folder's corpus; the committed seeds are only read.
  if ! "$build/fuzz/$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
         -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "$seeds"; then
    failed+=("$name")
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzers with findings: ${failed[*]} (inputs in $build/findings/)" >&2
  exit 1
fi
echo "no findings"
