# What the window's end-to-end scripts share. Each sets e2e, its name in messages, and sources
# this; open_session makes its work folder, and what a script starts ends with it.

work=
xvfb_pid=
app_pid=
wm_pid=

fail() {
  echo "$e2e: $*" >&2
  exit 1
}

# Checks for the program and the tools named after it, makes the work folder and ends what the
# script started when it exits.
open_session() {
  local program=$1 tool
  shift
  for tool in "$@"; do
    command -v "$tool" >/dev/null ||
      fail "$tool is missing; scripts/setup.sh installs it (make test runs setup)"
  done
  [ -x "$program" ] || fail "no program at $program"
  work=$(mktemp -d "${TMPDIR:-/tmp}/skyhop-$e2e.XXXXXX") || fail "cannot make a temporary folder"
  mkdir -m 700 "$work/runtime"
  trap close_session EXIT
  trap 'exit 1' INT TERM
}

close_session() {
  local pid
  for pid in "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
  rm -rf "$work"
}

# Runs COMMAND every 0.2 s until it succeeds or SECONDS have passed; a loaded machine may need
# most of that.
wait_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

alive() { kill -0 "$1" 2>/dev/null; }

# An X server of the script's own on a display it picks itself; exports DISPLAY. -noreset keeps
# it up when a client leaves.
start_xvfb() {
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 -dpi 96 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  display_known() { ! alive "$xvfb_pid" || grep -q '[0-9]' "$work/display"; }
  wait_for 20 display_known && alive "$xvfb_pid" || { cat "$work/xvfb.log" >&2; fail "no X server could be started"; }
  export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
}

# start_program [NAME=VALUE...] PROGRAM: on the X server of DISPLAY, untouched by the scaling
# and Wayland settings of whoever runs the tests; its output goes to $work/app.log, its process
# id to app_pid.
start_program() {
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
}

show_log() {
  echo "--- program output ---" >&2
  cat "$work/app.log" >&2
}

# Once Close has been pressed: the program ends, with status 0.
expect_closed() {
  app_ended() { ! alive "$app_pid"; }
  wait_for 20 app_ended || { show_log; fail "the program still runs after Close"; }
  wait "$app_pid"
  local status=$?
  app_pid=
  [ "$status" -eq 0 ] || { show_log; fail "the program ended with status $status after Close"; }
  echo "$e2e: closed with status 0"
}
