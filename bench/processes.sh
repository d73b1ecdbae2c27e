#!/bin/sh
# Whole processes, each timed beside a baseline in the same run:
#   skyhop-cli --format json against /bin/true, skyhop-cli --png FILE against a json run;
#   the window's start to its first painted frame against a plain Qt window with as many widgets
#   (bench/WindowStart.cpp and bench/MinimalWindowStart.cpp), on the offscreen platform.
# skyhop-bench-pairs runs the two sides of a pair in turn, A B A B ..., so that a busy spell on the
# machine falls on both; the ratio is the median of the pairs' ratios. On a busy machine a short
# process often waits a scheduler tick (4 ms) to run, so the timing runs at a raised priority where
# that is allowed (root); the fastest runs show the cost without any wait.
#   usage: bench/processes.sh [BUILD_DIR]      (default: build)
#   environment: RUNS (pairs, default 60), SKYHOP_CLI (another skyhop-cli to time)
set -eu
build=${1:-build}
runs=${RUNS:-60}
cli=${SKYHOP_CLI:-$build/src/cli/skyhop-cli}
pairs=$build/bench/skyhop-bench-pairs
start=$build/bench/skyhop-bench-start
minimal=$build/bench/skyhop-bench-minimal
for program in "$cli" "$pairs" "$start" "$minimal"; do
  [ -x "$program" ] || { echo "processes.sh: $program is not built (make build)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen LC_ALL=C
unset LC_NUMERIC LANG DISPLAY WAYLAND_DISPLAY 2>/dev/null || true

priority=""
if nice -n -10 true 2>/dev/null; then
  priority="nice -n -10"
fi

echo "timed by skyhop-bench-pairs${priority:+ under $priority}; load average $(cut -d' ' -f1-3 /proc/loadavg)"
$priority "$pairs" --runs "$runs" --names "skyhop-cli --format json" /bin/true --max-ratio 1.7 \
  "$cli --format json" /bin/true
echo
$priority "$pairs" --runs "$runs" --names "skyhop-cli --png FILE" "skyhop-cli --format json" --max-ratio 4 \
  --max-peak-mb 8 "$cli --png $work/chart.png" "$cli --format json"
echo
$priority "$pairs" --runs "$runs" --names "window to first frame" "minimal window" --max-ratio 1.3 \
  "$start" "$minimal"

# What each command line run loads: the libraries the dynamic loader maps, modules included.
echo
for run in "--format json" "--png $work/chart.png"; do
  count=$(LD_DEBUG=files $cli $run 2>&1 >/dev/null | grep -c 'generating link map' || true)
  echo "skyhop-cli $run (LC_ALL=C): $count shared objects loaded" | sed "s|$work/||"
done
count=$(LC_ALL=de_DE.UTF-8 LD_DEBUG=files $cli --format json 2>&1 >/dev/null | grep -c 'generating link map' || true)
echo "skyhop-cli --format json (LC_ALL=de_DE.UTF-8): $count shared objects loaded"
