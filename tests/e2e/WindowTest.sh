#!/usr/bin/env bash
# The real window on a real X server: Return runs Calculate and draws both curves, and the
# Close button ends the program with status 0.
# Usage: WindowTest.sh SKYHOP_PROGRAM SCREENSHOT_PNG
set -uo pipefail

program=$1
screenshot=$2
title='Skyhop HF Propagation Calculator'
# Client-area layout of the window at 96 dpi: the chart, and the centre of the Close button.
chart_crop=750x250+10+11
close_x=675
close_y=328
# Each curve crosses the whole plot, hundreds of pixels; the legend's samples are far fewer.
min_curve_pixels=150

e2e=e2e
. "$(dirname "$0")/E2eSupport.sh"

for tool in Xvfb xdotool import convert timeout; do
  command -v "$tool" >/dev/null ||
    fail "$tool is missing; scripts/setup.sh installs it (make test runs setup)"
done
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d "${TMPDIR:-/tmp}/skyhop-e2e.XXXXXX") || fail "cannot make a temporary folder"
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A display of our own: the first free one from :90 up.
display=
xvfb_settled() {
  ! alive "$xvfb_pid" || DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1
}
for n in $(seq 90 150); do
  [ -e "/tmp/.X$n-lock" ] && continue
  # -noreset: else the server resets when our readiness probe disconnects, refusing the program.
  Xvfb ":$n" -nolisten tcp -noreset -screen 0 1280x1024x24 -dpi 96 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  if wait_for 20 xvfb_settled && alive "$xvfb_pid"; then
    display=":$n"
    break
  fi
  # Lost a race for this number, or the server failed: try the next one.
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
done
[ -n "$display" ] || { cat "$work/xvfb.log" >&2; fail "no X server could be started"; }

export DISPLAY=$display
mkdir -m 700 "$work/runtime"
start_program XDG_RUNTIME_DIR="$work/runtime" "$program"

find_window() {
  alive "$app_pid" || return 0
  wid=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
  [ -n "$wid" ]
}
wid=
wait_for 30 find_window
alive "$app_pid" || { show_log; fail "the program ended before its window showed"; }
[ -n "$wid" ] || { show_log; fail "no visible window titled '$title'"; }

# No window manager: the window sits where the program put it. Keep the pointer off it so that
# no hint pops up over the chart.
eval "$(xdotool getwindowgeometry --shell "$wid")"
for corner in "0 0" "1279 0" "0 1023" "1279 1023"; do
  read -r px py <<<"$corner"
  if [ "$px" -lt "$X" ] || [ "$px" -ge $((X + WIDTH)) ] ||
     [ "$py" -lt "$Y" ] || [ "$py" -ge $((Y + HEIGHT)) ]; then
    xdotool mousemove "$px" "$py"
    break
  fi
done

timeout 20 xdotool windowfocus --sync "$wid" || { show_log; fail "the window did not take the keyboard"; }

shot=$work/shot.png
# Counts of pure blue (MUF), pure red (LUF) and white (the plot area) pixels in the chart, as
# "BLUE RED WHITE".
count_colours() {
  import -window "$wid" "$shot" 2>>"$work/import.log" || return 1
  convert "$shot" -alpha off -crop "$chart_crop" +repage -depth 8 txt:- |
    awk '$3 == "#0000FF" { b++ } $3 == "#FF0000" { r++ } $3 == "#FFFFFF" { w++ }
         END { print b + 0, r + 0, w + 0 }'
}

# Before Return the chart, once painted, has no points; only the legend may show the colours.
chart_painted() {
  read -r blue red white < <(count_colours) || return 1
  [ "$white" -ge 10000 ]
}
wait_for 20 chart_painted || { show_log; fail "the chart was not painted"; }
[ "$blue" -lt "$min_curve_pixels" ] && [ "$red" -lt "$min_curve_pixels" ] ||
  fail "curves on the chart before Calculate ran (blue $blue, red $red pixels)"

xdotool key Return

curves_drawn() {
  read -r blue red white < <(count_colours) || return 1
  [ "$blue" -ge "$min_curve_pixels" ] && [ "$red" -ge "$min_curve_pixels" ]
}
drawn=yes
wait_for 20 curves_drawn || drawn=
[ -e "$shot" ] && cp "$shot" "$screenshot"
[ -n "$drawn" ] || { show_log; fail "Return drew no curves (blue $blue, red $red pixels); see $screenshot"; }
echo "e2e: curves drawn (blue $blue, red $red pixels); screenshot $screenshot"

xdotool mousemove --window "$wid" "$close_x" "$close_y" click 1
expect_closed
