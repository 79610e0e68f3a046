#!/usr/bin/env bash
# The program started as a user starts it, twice, on the screen of with_window_manager.sh, with a
# place and size stored on a 1920 x 1080 screen: its window opens with the whole frame (title bar,
# close button) on the screen, and a session that moved nothing writes the stored keys back as
# they were.
# usage: with_window_manager.sh SIZE first_start_test.sh TEMBRIX_EXECUTABLE
set -uo pipefail
program=$1
command -v wmctrl >/dev/null || { echo "wmctrl is not installed: skipped"; exit 77; }
source "$(dirname "$0")/../tools/test_script_failures.sh"

settings="$work/vibration_monitoring.fil"
stored=$'[main menu]\r\nwidth=1100\r\nheight=700\r\nleft=20\r\ntop=30\r\n'
printf '%s' "$stored" >"$settings"
read -r screen_width screen_height < <(xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {print w, $2}')

# The id of the program's window once the window manager has framed it; nothing when the program
# ended first. The window system tells no one when it has framed a window, so it is asked again
# until it has.
main_window() {
  while kill -0 "$1" 2>/dev/null; do
    local id
    id=$(wmctrl -l 2>/dev/null | awk 'NF == 4 && $4 == "Tembrix" {print $1; exit}')
    if [ -n "$id" ] && xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# The window's frame (x y width height) as the X server has it.
frame_of() {
  local info left right top bottom
  info=$(xwininfo -id "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  awk -v l="$left" -v r="$right" -v t="$top" -v b="$bottom" '
    /Absolute upper-left X/ {x = $4} /Absolute upper-left Y/ {y = $4}
    /Width:/ {w = $2} /Height:/ {h = $2}
    END {print x - l, y - t, w + l + r, h + t + b}' <<<"$info"
}

# Whether the frame (x y width height) lies on the screen.
on_screen() {
  (($1 >= 0 && $2 >= 0 && $1 + $3 <= screen_width && $2 + $4 <= screen_height))
}

for start in first second; do
  TEMBRIX_HOME="$work" "$program" >/dev/null 2>&1 &
  pid=$!
  if ! id=$(main_window "$pid"); then
    fail "$start start: the program ended before its window was framed"
    break
  fi
  # The program places the window again once the window manager has told the frame's size; a
  # busy machine may take a while, a window that stays off the screen for a minute is misplaced.
  deadline=$((SECONDS + 60))
  until read -r x y w h < <(frame_of "$id") && on_screen "$x" "$y" "$w" "$h"; do
    ((SECONDS < deadline)) || break
    sleep 0.1
  done
  on_screen "$x" "$y" "$w" "$h" ||
    fail "$start start: frame $w x $h at ($x,$y) leaves the $screen_width x $screen_height screen"
  wmctrl -i -c "$id"
  wait "$pid"
  for key in width=1100 height=700 left=20 top=30; do
    grep -q "^$key"$'\r'"\$" "$settings" ||
      fail "$start start: the stored $key was written as $(grep -m1 "^${key%%=*}=" "$settings")"
  done
done
[ "$failures" -eq 0 ] && echo "the frame on the screen at both starts, the stored place kept"
