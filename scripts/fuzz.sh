#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang++ into build-fuzz/ and runs each in turn.
#
#   scripts/fuzz.sh [SECONDS [TARGET...]]    SECONDS per target, 600 unless given;
#                                            TARGET e.g. format_float, all of them unless given
#
# The seeds in fuzz/corpus/<target>/ are only read. What the fuzzer adds, its crash, leak and
# timeout inputs and its log go to $SKYHOP_FUZZ_OUT/<target>/ (default /tmp/skyhop-fuzz), so a
# run leaves the work tree as it was. An input that takes longer than 10 s counts as a hang.
# Exits non-zero when a target found anything; a finding to keep goes into fuzz/corpus/ after
# minimising it: build-fuzz/fuzz_<target> -minimize_crash=1 -runs=100000 <input>
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(text_to_real text_to_int32 number_to_text format_float run_calculation chart_frame)
out=${SKYHOP_FUZZ_OUT:-/tmp/skyhop-fuzz}
build=build-fuzz

if ! [[ $seconds =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS [TARGET...]]  (SECONDS a whole number above 0)" >&2
  exit 2
fi
for t in "${targets[@]}"; do
  if [ ! -f "fuzz/$t.cpp" ]; then
    echo "fuzz.sh: no target '$t' (fuzz/$t.cpp)" >&2
    exit 2
  fi
done

# Not part of the normal build: clang and its sanitizer runtimes come in only when fuzzing; the
# chart target draws its text as the normal build does.
missing=()
for p in clang libclang-rt-14-dev libfreetype-dev libfontconfig-dev libharfbuzz-dev pkg-config; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=
  [ "$(id -u)" -ne 0 ] && sudo=sudo
  echo "fuzz.sh: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}" cmake make
fi

cmake -S fuzz -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" -- --no-print-directory >/dev/null

# number_to_text reads 14 bytes; longer inputs would only repeat themselves.
max_len() { [ "$1" = number_to_text ] && echo 14 || echo 4096; }

failed=()
summary=()
for t in "${targets[@]}"; do
  dir="$out/$t"
  mkdir -p "$dir/corpus"
  echo "fuzz.sh: $t for ${seconds}s, findings in $dir"
  status=0
  # The first folder receives new inputs; the seeds in the repository are read only.
  "$build/fuzz_$t" "$dir/corpus" "fuzz/corpus/$t" \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$t")" \
    -artifact_prefix="$dir/" -print_final_stats=1 >"$dir/log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -1)
  summary+=("$t: ${runs:-?} executions, exit $status")
  if [ "$status" -ne 0 ]; then
    failed+=("$t")
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error|ALARM|artifact_prefix|Test unit written)' "$dir/log" >&2 || true
  fi
done

printf 'fuzz.sh: %s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in ${failed[*]}; see $out/<target>/log and the crash-, leak-, timeout- files beside it" >&2
  exit 1
fi
