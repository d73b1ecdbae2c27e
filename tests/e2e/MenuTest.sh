#!/usr/bin/env bash
# The chart's menu on a real X server: after Return (Calculate), a right click on the chart opens
# the menu, a pop-up window of the program; Escape closes it, the main window keeps the keyboard,
# and its Close button still ends the program with status 0.
# Usage: MenuTest.sh SKYHOP_PROGRAM SCREENSHOT_PNG (the window with the menu open)
set -uo pipefail

program=$1
screenshot=$2
title='Skyhop HF Propagation Calculator'
# In the window's client area at 96 dpi: the middle of the chart, the centre of the Close button.
chart_x=385
chart_y=136
close_x=675
close_y=328

e2e=e2e-menu
. "$(dirname "$0")/E2eSupport.sh"
# Every failure here wants the program's side of the story.
fail() {
  echo "$e2e: $*" >&2
  [ -e "$work/app.log" ] && show_log
  exit 1
}

open_session "$program" Xvfb xdotool import convert timeout
start_xvfb
start_program "$program"

wid=
main_shown() {
  wid=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
  [ -n "$wid" ] || ! alive "$app_pid"
}
wait_for 30 main_shown && [ -n "$wid" ] || fail "no visible window titled '$title'"
# The window is centred on the screen: the corner is off it, where no hint pops up.
xdotool mousemove 0 0
timeout 20 xdotool windowfocus --sync "$wid" || fail "the window did not take the keyboard"

# The program's visible windows besides the main one.
popups() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | grep -vx "$wid"; }
[ -z "$(popups)" ] || fail "a pop-up shows before the right click"

xdotool key Return
xdotool mousemove --window "$wid" "$chart_x" "$chart_y" click 3
menu=
menu_shown() {
  menu=$(popups | head -n 1)
  [ -n "$menu" ]
}
wait_for 20 menu_shown || fail "a right click on the chart opened no menu"
eval "$(xdotool getwindowgeometry --shell "$menu")"
menu_box=${WIDTH}x${HEIGHT}+${X}+${Y}
# Four items of a text line each, and painted: more than its background's colours.
[ "$WIDTH" -ge 80 ] && [ "$HEIGHT" -ge 60 ] && [ "$HEIGHT" -le 200 ] ||
  fail "the menu is $menu_box, not four items"
colours=0
menu_painted() {
  import -window root "$work/screen.png" 2>>"$work/import.log" || return 1
  colours=$(convert "$work/screen.png" -crop "$menu_box" +repage -format %k info:)
  [ "$colours" -ge 3 ]
}
wait_for 20 menu_painted || fail "the menu shows $colours colours: nothing drawn on it"
eval "$(xdotool getwindowgeometry --shell "$wid")"
convert "$work/screen.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$screenshot" ||
  fail "cannot write $screenshot"
echo "e2e menu: the menu opened at $menu_box; screenshot $screenshot"

# Off the chart first, so that no hint shows once the menu has gone.
xdotool mousemove 0 0
xdotool key Escape
menu_gone() { [ -z "$(popups)" ]; }
wait_for 20 menu_gone || fail "the menu is still open after Escape"
alive "$app_pid" || fail "the program ended"
[ "$(xdotool getwindowfocus)" = "$wid" ] || fail "the window lost the keyboard to the menu"
echo "e2e menu: Escape closed the menu"

xdotool mousemove --window "$wid" "$close_x" "$close_y" click 1
app_ended() { ! alive "$app_pid"; }
wait_for 20 app_ended || fail "the program still runs after a click on Close"
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status after Close"
echo "e2e menu: closed with status 0"
