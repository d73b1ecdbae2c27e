# Sourced by the end-to-end scripts once they define fail: a private work folder, an X server of
# their own, the program on it, and waiting on them. What a script starts ends with it.

work=
xvfb_pid=
app_pid=

# Checks for the tools and the program, and makes the work folder.
open_session() {
  local tool
  for tool in Xvfb xdotool import convert timeout; do
    command -v "$tool" >/dev/null ||
      fail "$tool is missing; scripts/setup.sh installs it (make test runs setup)"
  done
  [ -x "$1" ] || fail "no program at $1"
  work=$(mktemp -d "${TMPDIR:-/tmp}/skyhop-e2e.XXXXXX") || fail "cannot make a temporary folder"
  trap close_session EXIT
  trap 'exit 1' INT TERM
}

close_session() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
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

# Starts Xvfb on the first free display from :90 up and exports DISPLAY.
start_xvfb() {
  local display= n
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
}

# Starts PROGRAM on that display as a user's desktop would, with the environment's settings of
# scale and platform left out; its output goes to $work/app.log.
start_program() {
  mkdir -m 700 "$work/runtime"
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 \
    "$1" >"$work/app.log" 2>&1 &
  app_pid=$!
}
