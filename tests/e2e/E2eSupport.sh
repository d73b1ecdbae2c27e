# What the window's end-to-end scripts share. Each sources it after setting e2e, its name in
# messages, and sets work, its temporary folder, before it starts the program.

fail() {
  echo "$e2e: $*" >&2
  exit 1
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

# start_program [NAME=VALUE...] PROGRAM: on the X server of DISPLAY, untouched by the scaling
# and Wayland settings of whoever runs the tests; its output goes to $work/app.log, its process
# id to app_pid.
start_program() {
  env -u WAYLAND_DISPLAY -u QT_SCALE_FACTOR -u QT_SCREEN_SCALE_FACTORS -u QT_FONT_DPI \
    QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 "$@" >"$work/app.log" 2>&1 &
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
