#!/bin/sh
# Whole processes, each timed beside a baseline in the same run: medians and ratios.
#   skyhop-cli --format json and skyhop-cli --png FILE against /bin/true;
#   the window's start to its first painted frame against a plain Qt window with as many widgets
#   (bench/WindowStart.cpp and bench/MinimalWindowStart.cpp), on the offscreen platform.
# Each pair is timed in ROUNDS rounds of RUNS runs per command; a pair's figures are the medians
# of its rounds, so that a busy spell on the machine falls on both sides. On a busy machine a
# short process often waits a scheduler tick (4 ms) to run, so the timing runs at a raised
# priority where that is allowed (root); the fastest runs show the cost without any wait.
#   usage: bench/processes.sh [BUILD_DIR]      (default: build)
#   environment: RUNS (default 20), ROUNDS (default 3), SKYHOP_CLI (another skyhop-cli to time)
set -eu
build=${1:-build}
runs=${RUNS:-20}
rounds=${ROUNDS:-3}
cli=${SKYHOP_CLI:-$build/src/cli/skyhop-cli}
start=$build/bench/skyhop-bench-start
minimal=$build/bench/skyhop-bench-minimal
for program in "$cli" "$start" "$minimal"; do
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

if command -v hyperfine >/dev/null 2>&1; then
  timer="hyperfine $(hyperfine --version | cut -d' ' -f2)"
else
  timer="a shell loop with date +%s%N (install hyperfine for finer figures: each time then includes starting date)"
fi

# Median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One round: the median and the fastest milliseconds of each of the two commands, on one line.
round() {
  if command -v hyperfine >/dev/null 2>&1; then
    $priority hyperfine -N --warmup 3 --runs "$runs" --style none --export-csv "$work/round.csv" -- "$1" "$2" >/dev/null 2>&1
    awk -F, 'NR > 1 { printf "%s %s ", $4 * 1000, $7 * 1000 } END { print "" }' "$work/round.csv"
  else
    for command in "$1" "$2"; do
      i=0
      while [ "$i" -lt "$runs" ]; do
        t0=$(date +%s%N); $priority $command >/dev/null 2>&1; t1=$(date +%s%N)
        echo $(((t1 - t0) / 1000)) | awk '{ print $1 / 1000 }'
        i=$((i + 1))
      done > "$work/times"
      printf "%s %s " "$(median < "$work/times")" "$(sort -g "$work/times" | head -n 1)"
    done
    echo
  fi
}

# name, command, baseline name, baseline command, limit of the ratio ("-" for none)
pair() {
  : > "$work/rounds"
  r=0
  while [ "$r" -lt "$rounds" ]; do
    round "$2" "$4" >> "$work/rounds"
    r=$((r + 1))
  done
  measured=$(awk '{ print $1 }' "$work/rounds" | median)
  fastest=$(awk '{ print $2 }' "$work/rounds" | sort -g | head -n 1)
  baseline=$(awk '{ print $3 }' "$work/rounds" | median)
  baseFastest=$(awk '{ print $4 }' "$work/rounds" | sort -g | head -n 1)
  ratio=$(awk '{ print $1 / $3 }' "$work/rounds" | median)
  awk -v n="$1" -v m="$measured" -v f="$fastest" -v bn="$3" -v b="$baseline" -v bf="$baseFastest" \
      -v q="$ratio" -v l="$5" 'BEGIN {
    verdict = l == "-" ? "" : (q <= l ? "met" : "MISSED")
    printf "%-26s %8.2f %8.2f   %-15s %8.2f %8.2f %8.2f %8.2f %6s  %s\n", n, m, f, bn, b, bf, q, f / bf, l, verdict }'
}

echo "timed with $timer${priority:+ under $priority}; $rounds rounds of $runs runs; milliseconds"
printf "%-26s %8s %8s   %-15s %8s %8s %8s %8s %6s\n" "process" "median" "fastest" "baseline" "median" "fastest" \
  "ratio" "fastest" "limit"
pair "skyhop-cli --format json" "$cli --format json" "/bin/true" "/bin/true" -
pair "skyhop-cli --png FILE" "$cli --png $work/chart.png" "/bin/true" "/bin/true" -
pair "window to first frame" "$start" "minimal window" "$minimal" 1.5

# What each command line run loads: the libraries the dynamic loader maps, modules included.
echo
for run in "--format json" "--png $work/chart.png"; do
  count=$(LD_DEBUG=files $cli $run 2>&1 >/dev/null | grep -c 'generating link map' || true)
  echo "skyhop-cli $run (LC_ALL=C): $count shared objects loaded" | sed "s|$work/||"
done
count=$(LC_ALL=de_DE.UTF-8 LD_DEBUG=files $cli --format json 2>&1 >/dev/null | grep -c 'generating link map' || true)
echo "skyhop-cli --format json (LC_ALL=de_DE.UTF-8): $count shared objects loaded"
