#!/usr/bin/env bash
# The real window, under a virtual X server: keys typed through the X server
# reach the program, F12 saves exactly the picture that a headless run with the
# same keys draws, the window shows that picture at 4:3, and closing the window
# ends the program with status 0.
#
# Usage: window_test.sh PATH/TO/talvorin      (exit 77: skipped, tools missing)
set -euo pipefail

binary=$(realpath "$1")
for tool in Xvfb xdotool import compare convert identify cc; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is not installed (scripts/install-deps.sh installs it)"
    exit 77
  fi
done

source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"

clock="06-15-1993 21:30:00"
mkdir "$work/run"
app_dir="$work/run"
start_app --scale 1 --clock "$clock"
sleep 1  # let the program reach its first question

# Real key presses through the X server (XTEST) into the focused window.
timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
timeout 10 xdotool type --delay 50 12 || fail "cannot type"
sleep 0.3
shot=$(press_screenshot)

"$binary" --headless --clock "$clock" --keys "12" --screenshot "$work/headless.png" \
  >"$work/headless.log" 2>&1 || fail "the headless run failed"

differing=$(compare -metric AE "$shot" "$work/headless.png" "$work/diff.png" 2>&1 || true)
[[ "$differing" == "0" ]] || fail "F12 picture differs from the headless one in $differing pixels"

# The window itself: the picture at 4:3, not blank.
import -window "$window" "$work/window.png" 2>>"$work/import.log" || fail "cannot capture the window"
read -r width height colours < <(identify -format '%w %h %k\n' "$work/window.png") ||
  fail "cannot read the window capture"
(( width * 3 >= height * 4 * 98 / 100 && width * 3 <= height * 4 * 102 / 100 )) ||
  fail "window is ${width}x${height}, not 4:3"
(( colours > 2 )) || fail "window shows $colours colours: blank"
# Stretched to the window's size, the saved picture must look like the window.
convert "$shot" -resize "${width}x${height}!" "$work/expected-window.png" ||
  fail "cannot scale the saved picture"
error=$(compare -metric RMSE "$work/window.png" "$work/expected-window.png" null: 2>&1 || true)
awk -v e="$error" 'BEGIN { split(e, p, "[()]"); exit !(p[2] + 0 < 0.08) }' ||
  fail "window content does not match the picture (RMSE $error)"

"$work/close_window" "$window" || fail "cannot ask the window to close"
status=$(wait_for_end)
app_pid=""
[[ "$status" == 0 ]] || fail "the program ended with status $status"

echo "PASS: window end to end (${width}x${height}, screenshot $(basename "$shot"))"
