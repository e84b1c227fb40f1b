#!/usr/bin/env bash
# A window session killed outright (SIGKILL: no handler runs) still leaves a
# trace that holds its header and whole lines only: the trace is written out
# whenever the program waits for a person, and at least once a second.
#
# Usage: window_trace_kill_test.sh PATH/TO/talvorin      (exit 77: skipped, tools missing)
set -euo pipefail

binary=$(realpath "$1")
needed_tools="Xvfb xdotool cc"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"

# name | keys typed first | least number of cycle lines expected
cases=(
  "fixed-date wait|\\nd6\\n15\\n1993\\n3\\n0\\n|1"
  "events pages, fixed date|\\nd6\\n15\\n1993\\n3\\n0\\ne|1"
  "events pages, forecast|\\ne|1"
  "current conditions|\\ns|1"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name keys least <<<"$entry"
  trace="$work/trace.tsv"
  rm -f "$trace"
  start_app --scale 1 --clock "06-15-1993 21:30:00" --keys "$keys" --trace "$trace"
  sleep 2  # the keys bring the program to its wait; the trace's once-a-second write follows
  kill -KILL "$app_pid"
  status=$(wait_for_end)
  app_pid=""
  [[ "$status" == 137 ]] || fail "$name: ended with status $status, not by the kill"
  [[ -s "$trace" ]] || fail "$name: the trace is empty after the kill"
  head -n1 "$trace" | grep -q '^cycle	status	' || fail "$name: the trace has no header"
  [[ "$(tail -c1 "$trace" | od -An -c | tr -d ' ')" == '\n' ]] || fail "$name: the trace ends inside a line"
  lines=$(($(wc -l <"$trace") - 1))
  ((lines >= least)) || fail "$name: $lines cycle lines, expected at least $least"
  echo "ok: $name: $lines cycle lines written before the kill"
done
echo "PASS: a killed window session leaves a whole trace"
