#!/usr/bin/env bash
# skyhop-cli's bash completion, called as bash calls it: options, formats, file names, and
# exactly the long options of `skyhop-cli --help`.
#
#   CompletionTest.sh COMPLETION_FILE SKYHOP_CLI
set -uo pipefail
# shellcheck source=/dev/null
source "$1"
cli=$2
status=0

files=$(mktemp -d)
trap 'rm -rf "$files"' EXIT
touch "$files/chart.png" "$files/paths.csv" "$files/other file.png"
mkdir "$files/charts"

# The candidates for the words given, the last being the one under the cursor, sorted and
# separated by "|". Words are split as bash splits them ("--format=j" is "--format" "=" "j").
candidates() {
  COMP_WORDS=(skyhop-cli "$@")
  COMP_CWORD=$#
  COMP_LINE="${COMP_WORDS[*]}"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _skyhop_cli skyhop-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" 2>/dev/null
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | paste -sd'|'
}

check() {
  local expected=$1
  shift
  local got
  got=$(candidates "$@")
  if [ "$got" != "$expected" ]; then
    echo "FAIL: skyhop-cli $*<TAB>: expected '$expected', got '$got'"
    status=1
  fi
}

check "--format" --fo
check "--bands|--bands-png" --band
check "csv|json|text" --format ""
check "json" --format j
check "csv|json|text" --format "="
check "csv" --format = c
check "$files/chart.png|$files/charts" --png "$files/ch"
check "$files/chart.png|$files/charts" --year-png "$files/ch"
check "$files/other file.png" --bands-png "$files/o"
check "$files/paths.csv" --batch "$files/pa"
check "$files/paths.csv" --jobs 2 --batch "$files/p"
# A value of the user's own: no option, no file.
check "" --flux ""
check "" --dest-locator "--"
check "" --title ""
# Plain words are no options.
check "" --year x

help_options=$("$cli" --help | grep -oP '(?<![\w-])--[a-z][\w-]*' | sort -u | paste -sd'|')
check "$help_options" -
check "$help_options" --flux 75 --

[ $status -eq 0 ] && echo "ok"
exit $status
