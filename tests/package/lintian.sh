#!/usr/bin/env bash
# lintian's verdict on the package as Debian's archive would give it, pedantic and
# informational tags included: any error or warning fails. The report is kept for ./dev to show.
#   tests/package/lintian.sh path/to/kalorikon_*.deb path/to/report.txt
set -uo pipefail
deb=$1
report=$2

lintian --pedantic --display-info --display-experimental --fail-on error,warning "$deb" >"$report"
status=$?
cat "$report"
[ -s "$report" ] || echo "lintian: no tags."
exit "$status"
