#!/usr/bin/env bash
# The real window on a real X server, first without a window manager, then under openbox: its
# outer frame is centred on the screen; Return runs Calculate and draws both curves; Return held
# down with a bad input brings one failure box, on the release; the Close button ends the
# program with status 0.
# Usage: WindowTest.sh SKYHOP_PROGRAM SCREENSHOT_PNG; the failure boxes are saved beside it, as
# NAME-failure-box.png and NAME-openbox-failure-box.png.
set -uo pipefail

program=$1
screenshot=$2
title='Skyhop HF Propagation Calculator'
# Pop-ups such as the failure box are named by the application title.
app_title='Skyhop'
# Client-area layout of the window at 96 dpi: the chart, and the centre of the Close button.
chart_crop=750x250+10+11
close_x=675
close_y=328
# Each curve crosses the whole plot, hundreds of pixels; the legend's samples are far fewer.
min_curve_pixels=150
# A one-line tool tip is about 19 pixels high, a failure box several times that.
min_box_height=50

e2e=e2e
. "$(dirname "$0")/E2eSupport.sh"

open_session "$program" Xvfb xdotool xwininfo xprop openbox import convert timeout
start_xvfb
read -r screen_width screen_height < <(xdotool getdisplaygeometry) || fail "cannot read the screen's size"
mkdir -m 700 "$work/home"

# Starts the program and sets wid to its visible window.
start_window() {
  start_program "$program"
  wid=
  wait_for 30 find_window
  alive "$app_pid" || { show_log; fail "the program ended before its window showed"; }
  [ -n "$wid" ] || { show_log; fail "no visible window titled '$title'"; }
}
find_window() {
  alive "$app_pid" || return 0
  wid=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null | head -n 1)
  [ -n "$wid" ]
}

# "X Y WIDTH HEIGHT" of a window on the screen, its border included.
geometry_of() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } /Border width:/ { b = $3 }
    END { if (w == "") exit 1; print x - b, y - b, w + 2 * b, h + 2 * b }'
}
# The outer frame: the window's ancestor just below the root, the window itself without a
# window manager. (xwininfo -frame does not reach the frame of a window given by -id.)
outer_window() {
  local id=$1 parent _
  for _ in 1 2 3 4 5 6 7 8; do
    parent=$(xwininfo -tree -id "$id" 2>/dev/null |
             awk '/Parent window id:/ && !/\(the root window\)/ { print $4 }')
    [ -n "$parent" ] || break
    id=$parent
  done
  echo "$id"
}

# The outer frame centred on the screen: the gaps left and right, and above and below, differ by
# a pixel or two at most (by one where the difference of the sizes is odd). Prints what it
# measured.
check_centred() {
  local run=$1 cx cy cw ch ox oy ow oh dx dy
  read -r cx cy cw ch < <(geometry_of "$wid") || fail "$run: cannot read the window's geometry"
  read -r ox oy ow oh < <(geometry_of "$(outer_window "$wid")") || fail "$run: cannot read the frame's geometry"
  dx=$((ox - (screen_width - ox - ow)))
  dy=$((oy - (screen_height - oy - oh)))
  echo "e2e: $run: outer frame ${ow}x$oh at $ox,$oy, client ${cw}x$ch at $cx,$cy;" \
       "gap left minus right $dx, above minus below $dy"
  [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ] || fail "$run: the outer frame is not centred on the screen"
}

# Keep the pointer off the window so that no hint pops up over it.
pointer_away() {
  local X Y WIDTH HEIGHT px py corner
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  for corner in "0 0" "$((screen_width - 1)) 0" "0 $((screen_height - 1))" \
                "$((screen_width - 1)) $((screen_height - 1))"; do
    read -r px py <<<"$corner"
    if [ "$px" -lt "$X" ] || [ "$px" -ge $((X + WIDTH)) ] ||
       [ "$py" -lt "$Y" ] || [ "$py" -ge $((Y + HEIGHT)) ]; then
      xdotool mousemove "$px" "$py"
      return
    fi
  done
}

take_keyboard() {
  timeout 20 xdotool windowfocus --sync "$wid" || { show_log; fail "the window did not take the keyboard"; }
}

# The visible failure boxes: windows named by the application title, taller than a tool tip.
failure_boxes() {
  local id height
  for id in $(xdotool search --onlyvisible --name "^$app_title\$" 2>/dev/null); do
    [ "$id" = "$wid" ] && continue
    height=$(xwininfo -id "$id" 2>/dev/null | awk '/^  Height:/ { print $2 }')
    [ "${height:-0}" -ge "$min_box_height" ] && echo "$id"
  done
}
box_count() { failure_boxes | wc -l; }
one_box() { [ "$(box_count)" -eq 1 ]; }
no_box() { [ "$(box_count)" -eq 0 ]; }

# Return held down for 2 s over a flux without a number: the server repeats the key, yet
# Calculate runs once, on the release, and shows one failure box. Closing the box with Return
# must not run it again.
check_held_enter() {
  local run=$1 box_screenshot=$2 box
  # The flux field has the keyboard, as when the window opened.
  xdotool key ctrl+a
  xdotool type "$(printf '1%.0s' $(seq 120))x"
  no_box || fail "$run: a failure box before Return was pressed"
  xdotool keydown Return
  local held_ok=yes
  for _ in $(seq 10); do
    sleep 0.2
    no_box || { held_ok=; break; }
  done
  xdotool keyup Return
  [ -n "$held_ok" ] || { show_log; fail "$run: a failure box appeared while Return was held down"; }
  wait_for 20 one_box || { show_log; fail "$run: $(box_count) failure boxes after Return was released, not 1"; }
  sleep 1
  one_box || { show_log; fail "$run: $(box_count) failure boxes a second after the release, not 1"; }
  box=$(failure_boxes)
  import -window "$box" "$box_screenshot" 2>>"$work/import.log"
  timeout 20 xdotool windowfocus --sync "$box" || fail "$run: the failure box did not take the keyboard"
  xdotool key Return
  wait_for 20 no_box || fail "$run: Return did not close the failure box"
  sleep 1
  no_box || fail "$run: a failure box came back after the first was closed"
  echo "e2e: $run: Return held for 2 s brought one failure box, after the release; screenshot $box_screenshot"
}

# A click on Close ends the program with status 0.
close_window() {
  xdotool mousemove --window "$wid" "$close_x" "$close_y" click 1
  e2e="e2e: $1" expect_closed
}
app_ended() { ! alive "$app_pid"; }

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
curves_drawn() {
  read -r blue red white < <(count_colours) || return 1
  [ "$blue" -ge "$min_curve_pixels" ] && [ "$red" -ge "$min_curve_pixels" ]
}

# No window manager: the window sits where the program put it, frame and client alike.
run="no window manager"
start_window
check_centred "$run"
pointer_away
take_keyboard

wait_for 20 chart_painted || { show_log; fail "the chart was not painted"; }
[ "$blue" -lt "$min_curve_pixels" ] && [ "$red" -lt "$min_curve_pixels" ] ||
  fail "curves on the chart before Calculate ran (blue $blue, red $red pixels)"

xdotool key Return
drawn=yes
wait_for 20 curves_drawn || drawn=
[ -e "$shot" ] && cp "$shot" "$screenshot"
[ -n "$drawn" ] || { show_log; fail "Return drew no curves (blue $blue, red $red pixels); see $screenshot"; }
echo "e2e: curves drawn (blue $blue, red $red pixels); screenshot $screenshot"

check_held_enter "$run" "${screenshot%.png}-failure-box.png"
close_window "$run"

# openbox frames the window: a title bar above it, borders around.
run="openbox"
HOME="$work/home" XDG_CONFIG_HOME="$work/home" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { alive "$wm_pid" && [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *'window id'* ]]; }
wait_for 20 wm_running || { cat "$work/openbox.log" >&2; fail "openbox did not start"; }
start_window
# The frame is there once the manager has reparented the window.
framed() { [ "$(outer_window "$wid")" != "$wid" ]; }
wait_for 20 framed || fail "$run: openbox did not frame the window"
check_centred "$run"
pointer_away
take_keyboard
check_held_enter "$run" "${screenshot%.png}-openbox-failure-box.png"
close_window "$run"
