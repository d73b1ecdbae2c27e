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

fail() {
  echo "e2e: $*" >&2
  exit 1
}
source "$(dirname "${BASH_SOURCE[0]}")/Session.sh"

open_session "$program"
start_xvfb
start_program "$program"

show_log() {
  echo "--- program output ---" >&2
  cat "$work/app.log" >&2
}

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
app_ended() { ! alive "$app_pid"; }
wait_for 20 app_ended || { show_log; fail "the program still runs after a click on Close"; }
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || { show_log; fail "the program ended with status $status after Close"; }
echo "e2e: closed with status 0"
