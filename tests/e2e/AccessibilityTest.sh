#!/usr/bin/env bash
# What a screen reader gets from the real window: on an Xvfb and a session bus of its own, with
# the accessibility bus, AccessibleWindow.py reads the window through pyatspi and presses
# Calculate and Close; the program must then end with status 0. Exits 77 (skipped) only when
# the session bus or the accessibility bus cannot start on this machine.
# Usage: AccessibilityTest.sh SKYHOP_PROGRAM
set -uo pipefail

program=$1
title='Skyhop HF Propagation Calculator'
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
# pyatspi is Debian's: a python3 earlier on PATH would not have it.
python=/usr/bin/python3
skipped=77

e2e=e2e-a11y
. "$here/E2eSupport.sh"

skip() {
  echo "$e2e: SKIPPED: $*" >&2
  exit "$skipped"
}

# The second half, run by dbus-run-session on a session bus of its own: the accessibility bus,
# the program, the reader.
if [ "${2:-}" = --on-session-bus ]; then
  work=$3
  : >"$work/session-bus"
  launcher_pid=
  app_pid=
  cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null
    wait 2>/dev/null
  }
  trap cleanup EXIT
  trap 'exit 1' INT TERM

  "$launcher" --launch-immediately >"$work/launcher.log" 2>&1 &
  launcher_pid=$!
  # Asked only once the launcher holds its name, so that the session bus does not start a
  # second one to answer.
  launcher_ready() {
    ! alive "$launcher_pid" ||
      dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
  }
  bus_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >"$work/a11y-address" 2>>"$work/launcher.log" && grep -q . "$work/a11y-address"
  }
  wait_for 20 launcher_ready && alive "$launcher_pid" && bus_address ||
    { cat "$work/launcher.log" >&2; skip "the accessibility bus did not start"; }
  echo "$e2e: accessibility bus at $(tr -d ' ' <"$work/a11y-address")"

  start_program QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program"
  timeout 90 "$python" "$here/AccessibleWindow.py" "$app_pid" "$title"
  status=$?
  [ "$status" -eq 0 ] || { show_log; fail "the window read wrong over the accessibility bus (status $status)"; }
  expect_closed
  exit 0
fi

open_session "$program" Xvfb dbus-run-session dbus-send timeout "$launcher" "$python"
"$python" -c 'import pyatspi' 2>/dev/null ||
  fail "pyatspi is missing from $python; scripts/setup.sh installs python3-pyatspi"
start_xvfb
# The accessibility bus puts its socket there too.
export XDG_RUNTIME_DIR=$work/runtime

dbus-run-session -- bash "$0" "$program" --on-session-bus "$work"
status=$?
[ -e "$work/session-bus" ] || skip "no session bus could be started (dbus-run-session ended with status $status)"
exit "$status"
