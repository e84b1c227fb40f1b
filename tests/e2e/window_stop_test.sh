#!/usr/bin/env bash
# Closing the window, SIGINT and SIGTERM end the program with status 0 in every
# mode, also while it waits inside a line input. Prints how long each took.
#
# Usage: window_stop_test.sh PATH/TO/talvorin      (exit 77: skipped, tools missing)
set -euo pipefail

binary=$(realpath "$1")
for tool in Xvfb xdotool cc; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"

# name | keys typed first | how the program is stopped
cases=(
  "offset question||close"
  "forecast|\\n|INT"
  "current conditions|\\ns|TERM"
  "help page|\\nh|TERM"
  "date entry|\\nd6\\n|INT"
  "fixed-date wait|\\nd6\\n15\\n1993\\n3\\n0\\n|close"
  "exit screen|\\nx|INT"
)

for entry in "${cases[@]}"; do
  IFS='|' read -r name keys how <<<"$entry"
  rm -f "$work/status" "$work/app.pid"
  (
    cd "$work"
    "$binary" --scale 1 --clock "06-15-1993 21:30:00" --keys "$keys" \
      >"$work/stop-stdout.log" 2>"$work/stop-stderr.log" &
    echo $! >"$work/app.pid"
    status=0
    wait $! || status=$?
    echo "$status" >"$work/status"
  ) &
  for _ in $(seq 50); do [[ -s "$work/app.pid" ]] && break; sleep 0.1; done
  app_pid=$(cat "$work/app.pid")
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^talvorin$' | head -n1) || true
  [[ -n "$window" ]] || fail "$name: no window appeared"
  sleep 1  # the scripted keys bring the program to the mode under test

  started=$(date +%s%N)
  case "$how" in
    close) "$work/close_window" "$window" || fail "$name: cannot ask the window to close" ;;
    *) kill -s "$how" "$app_pid" ;;
  esac
  for _ in $(seq 500); do
    [[ -s "$work/status" ]] && break
    sleep 0.01
  done
  [[ -s "$work/status" ]] || fail "$name: the program did not end after $how"
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  app_pid=""
  status=$(cat "$work/status")
  [[ "$status" == 0 ]] || fail "$name: ended with status $status after $how"
  echo "ok: $name, $how: status 0 after ${took} ms"
done
echo "PASS: window stop in every mode"
