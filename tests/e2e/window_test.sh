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

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  if [[ -n "$app_pid" ]] && kill -0 "$app_pid" 2>/dev/null; then kill -KILL "$app_pid" || true; fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  for log in "$work"/*.log; do
    [[ -s "$log" ]] && { echo "--- $(basename "$log")"; cat "$log"; }
  done
  exit 1
}

# Closing a window as a window manager does: WM_DELETE_WINDOW, not a kill.
cat >"$work/close_window.c" <<'EOF'
#include <X11/Xlib.h>
#include <stdio.h>
#include <stdlib.h>
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  Display* d = XOpenDisplay(NULL);
  if (!d) return 1;
  XEvent e = {0};
  e.xclient.type = ClientMessage;
  e.xclient.window = (Window)strtoul(argv[1], NULL, 0);
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
  e.xclient.data.l[1] = CurrentTime;
  XSendEvent(d, e.xclient.window, False, NoEventMask, &e);
  XCloseDisplay(d);
  return 0;
}
EOF
cc -o "$work/close_window" "$work/close_window.c" -lX11 || fail "cannot build the window closer"

# A display number that is free: Xvfb picks it and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY
export SDL_VIDEODRIVER=x11

clock="06-15-1993 21:30:00"
mkdir "$work/run"
# The program's status lands in a file: a finished child stays visible to
# kill -0 until it is waited for, so polling for the file is the reliable test.
(
  cd "$work/run"
  "$binary" --scale 1 --clock "$clock" >"$work/window-stdout.log" 2>"$work/window-stderr.log" &
  echo $! >"$work/app.pid"
  status=0
  wait $! || status=$?
  echo "$status" >"$work/status"
) &
for _ in $(seq 50); do [[ -s "$work/app.pid" ]] && break; sleep 0.1; done
app_pid=$(cat "$work/app.pid")

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^talvorin$' | head -n1) || true
[[ -n "$window" ]] || fail "no window appeared"
sleep 1  # let the program reach its first question

# Real key presses through the X server (XTEST) into the focused window.
timeout 10 xdotool windowfocus --sync "$window" || fail "cannot focus the window"
timeout 10 xdotool type --delay 50 12 || fail "cannot type"
sleep 0.3
timeout 10 xdotool key F12 || fail "cannot press F12"

shot=""
for _ in $(seq 100); do
  shot=$(find "$work/run" -maxdepth 1 -name 'talvorin-*.png' -size +0 | head -n1)
  # The path is printed once the file is complete.
  [[ -n "$shot" ]] && grep -qF "$shot" "$work/window-stdout.log" && break
  shot=""
  sleep 0.1
done
[[ -n "$shot" ]] || fail "F12 saved no picture, or did not say where"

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
for _ in $(seq 100); do
  [[ -s "$work/status" ]] && break
  sleep 0.1
done
[[ -s "$work/status" ]] || fail "the program did not end when its window was closed"
app_pid=""
status=$(cat "$work/status")
[[ "$status" == 0 ]] || fail "the program ended with status $status"

echo "PASS: window end to end (${width}x${height}, screenshot $(basename "$shot"))"
