#!/usr/bin/env bash
# Runs a test program on its own X server of the given size under a window manager, as a user's
# desktop is; exits 77 (skipped) where the X server or the window manager is not installed.
# usage: with_window_manager.sh WIDTHxHEIGHT PROGRAM [ARGUMENTS...]
set -uo pipefail
size=$1
shift
for tool in Xvfb openbox xwininfo xprop; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "the X server did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
# The window manager gives up at once on a display that does not answer yet.
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
HOME="$work" openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# The window manager has taken the screen once it announces itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' ||
  { cat "$work/openbox.log"; echo "the window manager did not start"; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
