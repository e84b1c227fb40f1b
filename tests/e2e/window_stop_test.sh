#!/usr/bin/env bash
# Closing the window, SIGINT and SIGTERM end the program with status 0 in every
# mode, also while it waits inside a line input. Prints how long each took.
#
# Usage: window_stop_test.sh PATH/TO/talvorin      (exit 77: skipped, tools missing)
set -euo pipefail

binary=$(realpath "$1")
needed_tools="Xvfb xdotool compare cc"
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"

# name | keys typed first | how the program is stopped | picture checked (the
# paced modes change with time, so only the waiting ones are compared)
cases=(
  "offset question||close|yes"
  "forecast|\\n|INT|no"
  "current conditions|\\ns|TERM|no"
  "help page|\\nh|TERM|yes"
  "date entry|\\nd6\\n|INT|yes"
  "fixed-date wait|\\nd6\\n15\\n1993\\n3\\n0\\n|close|yes"
  "events pages|\\nd6\\n15\\n1993\\n3\\n0\\ne|TERM|yes"
  "events pages, forecast|\\ne|close|yes"
  "exit screen|\\nx|INT|yes"
)
clock="06-15-1993 21:30:00"

for entry in "${cases[@]}"; do
  IFS='|' read -r name keys how check <<<"$entry"
  start_app --scale 1 --clock "$clock" --keys "$keys"
  sleep 1  # the scripted keys bring the program to the mode under test

  if [[ "$check" == yes ]]; then
    # The program is where the keys led: F12's picture equals the headless one.
    shot=$(press_screenshot)
    "$binary" --headless --clock "$clock" --keys "$keys" --screenshot "$work/expected.png" \
      --screenshot-scale 2 \
      >/dev/null 2>&1 || fail "$name: the headless run failed"
    differing=$(compare -metric AE "$shot" "$work/expected.png" null: 2>&1 || true)
    [[ "$differing" == "0" ]] || fail "$name: the window is not in the expected mode ($differing pixels differ)"
  fi

  started=$(date +%s%N)
  case "$how" in
    close) "$work/close_window" "$window" || fail "$name: cannot ask the window to close" ;;
    *) kill -s "$how" "$app_pid" ;;
  esac
  status=$(wait_for_end)
  app_pid=""
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  [[ "$status" == 0 ]] || fail "$name: ended with status $status after $how"
  echo "ok: $name, $how: status 0 after ${took} ms"
done
echo "PASS: window stop in every mode"
