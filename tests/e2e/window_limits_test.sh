#!/usr/bin/env bash
# The window's limits under a virtual X server: a key is answered at once even
# at the slowest pace, --scale is cut to the desktop with a note, a resize far
# beyond the desktop is undone instead of crashing the renderer, and one to a
# few pixels is held at the smallest size (160 x 120), which the window also
# tells a window manager.
#
# Usage: window_limits_test.sh PATH/TO/talvorin      (exit 77: skipped, tools missing)
set -euo pipefail

binary=$(realpath "$1")
needed_tools="Xvfb xdotool xprop cc"
XVFB_SCREEN=1280x1024x24
source "$(dirname "${BASH_SOURCE[0]}")/xvfb_lib.sh"

# At --pace 0.001 a forecast hour lasts 41 s; x must still end it at once.
start_app --scale 1 --pace 0.001 --keys "\\n"
sleep 0.5  # in the first paced wait
timeout 10 xdotool windowfocus --sync "$window" type x || fail "cannot type x"
sleep 1
timeout 10 xdotool windowfocus --sync "$window" key Return || fail "cannot press Enter"
status=$(wait_for_end)
app_pid=""
[[ "$status" == 0 ]] || fail "paced run ended with status $status"
echo "ok: x answered during a 41 s pacing wait"

# --scale 16 would be 10240 x 7680: cut to what fits 1280 x 1024, said once.
start_app --scale 16
read -r width height < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')
(( width <= 1280 && height <= 1024 )) || fail "--scale 16 gave a ${width}x${height} window"
grep -q -- "--scale 16 does not fit the desktop (1280 x 1024); using 2" "$work/app-stderr.log" ||
  fail "no note about the cut scale"

# A resize to the X server's largest window is taken back to the limit.
timeout 10 xdotool windowsize "$window" 32767 32767 || fail "cannot resize"
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "the program died after the resize"
read -r width height < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')
(( width <= 1280 && height <= 1024 )) || fail "the window stayed ${width}x${height}"

# There is no window manager here to keep the hint: the program holds it.
xprop -id "$window" WM_NORMAL_HINTS | grep -q "program specified minimum size: 160 by 120" ||
  fail "no minimum size hint: $(xprop -id "$window" WM_NORMAL_HINTS)"
timeout 10 xdotool windowsize "$window" 8 8 || fail "cannot resize"
sleep 1
read -r small_w small_h < <(xdotool getwindowgeometry --shell "$window" |
  awk -F= '/^WIDTH/ { w = $2 } /^HEIGHT/ { h = $2 } END { print w, h }')
(( small_w == 160 && small_h == 120 )) || fail "a resize to 8x8 left the window ${small_w}x${small_h}"
"$work/close_window" "$window" || fail "cannot ask the window to close"
status=$(wait_for_end)
app_pid=""
[[ "$status" == 0 ]] || fail "the program ended with status $status"
echo "PASS: window limits (scale cut, resize held to ${width}x${height}, and to ${small_w}x${small_h})"
