#!/usr/bin/env bash
# The whole headless program from start to its first current-conditions cycle,
# unpaced: start-up, the title screen, the offset answered with Enter, the
# seven-day forecast (169 cycles) and cycle 170, the first in current
# conditions. Prints the wall time and peak memory of one run as
# /usr/bin/time -v gives them, and the median, lowest and highest wall time of
# RUNS runs (default 50) timed to the microsecond, and whether the run loaded
# SDL2 (the dynamic loader's report, LD_DEBUG=libs).
#
# Usage: scripts/measure-startup.sh [BUILD_DIR]     (default: build-perf)
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-perf}
binary=$(realpath "$build/talvorin")
runs=${RUNS:-50}
[[ -x /usr/bin/time ]] || { echo "measure-startup: /usr/bin/time is missing (Debian package time)" >&2; exit 1; }
run=("$binary" --headless --clock "06-15-1993 21:30:00" --keys '\n' --cycles 170)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The run must end in current conditions, or it measures something else.
"${run[@]}" --trace "$work/trace.tsv"
last=$(tail -n1 "$work/trace.tsv" | cut -f1,2)
[[ "$last" == $'170\tCurrent Conditions' ]] ||
  { echo "measure-startup: cycle 170 is not current conditions: $last" >&2; exit 1; }

echo "machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //')"
/usr/bin/time -v "${run[@]}" 2>"$work/time.txt" >/dev/null
grep -E 'Elapsed \(wall clock\)|Maximum resident set size|User time|System time' "$work/time.txt" |
  sed 's/^[[:space:]]*/time -v: /'

if LD_DEBUG=libs "${run[@]}" 2>&1 >/dev/null | grep -q 'calling init: .*libSDL2'; then
  echo "SDL2 loaded: yes"
else
  echo "SDL2 loaded: no"
fi

# EPOCHREALTIME is read without starting a process, so only the run is timed.
for _ in $(seq "$runs"); do
  start=${EPOCHREALTIME/[.,]/}
  "${run[@]}" >/dev/null
  end=${EPOCHREALTIME/[.,]/}
  echo $((end - start))
done | sort -n | awk '{ v[NR] = $1 } END {
  printf "wall time over %d runs: median %.2f ms, lowest %.2f ms, highest %.2f ms\n",
         NR, (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) / 1000,
         v[1] / 1000, v[NR] / 1000 }'
