#!/usr/bin/env bash
# The manual pages render without a groff warning, and skyhop-cli(1) names exactly the options
# that `skyhop-cli --help` names (an alias such as "-V, --version" counts as two).
#
#   ManPageTest.sh SKYHOP_CLI PAGE...        the first PAGE is skyhop-cli's
set -uo pipefail
cli=$1
shift
status=0

for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 groff -ww -z -man -Tutf8 "$page" 2>&1)
  if [ -n "$warnings" ]; then
    echo "FAIL: groff warns about $page:"
    echo "$warnings"
    status=1
  fi
done

# Options as words of their own: "-V", "--year-png", "--" alone; not "-28" or "great-circle".
options() {
  grep -oP '(?<![\w-])(--?[A-Za-z][\w-]*|--)(?![\w-])' | sort -u
}

help_options=$("$cli" --help | options)
# The page's source with its escapes undone; comments left out.
page_options=$(sed -e '/^\.\\"/d' -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' -e 's/\\&//g' -e 's/\\://g' "$1" | options)

if [ -z "$help_options" ]; then
  echo "FAIL: found no option in skyhop-cli --help"
  status=1
fi
only_help=$(comm -23 <(echo "$help_options") <(echo "$page_options"))
only_page=$(comm -13 <(echo "$help_options") <(echo "$page_options"))
if [ -n "$only_help" ]; then
  echo "FAIL: in --help but not in $1:" $only_help
  status=1
fi
if [ -n "$only_page" ]; then
  echo "FAIL: in $1 but not in --help:" $only_page
  status=1
fi
[ $status -eq 0 ] && echo "ok: $# pages, $(echo "$help_options" | wc -l) options"
exit $status
