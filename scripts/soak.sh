#!/usr/bin/env bash
# Long headless runs, each beside a short one of the same kind, to show that
# memory stays flat however long the program runs:
#   current conditions  a million cycles, the clock moving 600 s per cycle
#                       (about 19 years), against a thousand cycles;
#   fixed date          a date entry, then 10,000 steps of f, b, a and w,
#                       against 1,000 steps.
# Prints peak memory (maximum resident set size) and wall time of every run
# from /usr/bin/time -v. The figures are measured, not judged: the script fails
# only when a run itself fails.
#
# Usage: scripts/soak.sh [BUILD_DIR]   (default build; builds the program there)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
build=${1:-build}

if [ ! -x /usr/bin/time ]; then
  as_root=""
  [ "$(id -u)" -eq 0 ] || as_root="sudo"
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends time
fi
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" -j"$(nproc)" --target talvorin
program="$build/talvorin"

work=$(mktemp -d "${TMPDIR:-/tmp}/talvorin-soak.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The same steps, `count` of them in four equal runs: forward by half hours,
# forward by days, back by days, back by half hours.
steps() {
  local quarter=$(($1 / 4))
  local key
  for key in f a w b; do
    head -c "$quarter" /dev/zero | tr '\0' "$key"
  done
}

# run NAME ARGS...: one headless run; prints its line of the table.
run() {
  local name=$1
  shift
  /usr/bin/time -v -o "$work/$name.time" "$program" --headless --clock "06-15-1993 21:30:00" \
    --screenshot "$work/$name.png" "$@" >"$work/$name.out" 2>&1 || {
    echo "soak.sh: the run '$name' failed:" >&2
    cat "$work/$name.out" "$work/$name.time" >&2
    exit 1
  }
  local rss wall
  rss=$(sed -n 's/^[[:space:]]*Maximum resident set size (kbytes): //p' "$work/$name.time")
  wall=$(sed -n 's/^[[:space:]]*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/$name.time")
  printf '%-28s %12s kB %12s\n' "$name" "$rss" "$wall"
  echo "$rss" >"$work/$name.rss"
}

# compare SHORT LONG: the difference in peak memory between two runs.
compare() {
  local short long
  short=$(cat "$work/$1.rss")
  long=$(cat "$work/$2.rss")
  printf '%-28s %+12d kB\n' "  $2 - $1" $((long - short))
}

date_entry='\nd6\n15\n1993\n12\n0\n'
printf '%-28s %15s %12s\n' "run" "peak memory" "wall time"
run live-1000 --keys '\ns' --tick 600 --cycles 1000
run live-1000000 --keys '\ns' --tick 600 --cycles 1000000
compare live-1000 live-1000000
run fixed-1000 --keys "$date_entry$(steps 1000)"
run fixed-10000 --keys "$date_entry$(steps 10000)"
compare fixed-1000 fixed-10000
