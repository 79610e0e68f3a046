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

# Each tells through a pipe when it is ready, and closes it unsaid when it fails to start: nothing
# waits on the clock.
mkfifo "$work/server" "$work/manager"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/server" 2>"$work/xvfb.log" &
pids+=($!)
read -r display <"$work/server" || { cat "$work/xvfb.log"; echo "the X server did not start"; exit 1; }
export DISPLAY=":$display"
# The window manager runs its start command once it has taken the screen.
(exec 3>"$work/manager" && HOME="$work" exec openbox --sm-disable \
  --startup "sh -c 'echo managed >$work/manager'" >"$work/openbox.log" 2>&1) &
pids+=($!)
read -r _ <"$work/manager" || { cat "$work/openbox.log"; echo "the window manager did not start"; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
