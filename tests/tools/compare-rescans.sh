#!/bin/bash
# Compares the fault-free rescans of two builds, each rescan alone on a
# fresh machine: every controller's "rescan" and "rescan noscan", and the
# older input style's, on the demo machine and on the field machines
# (tests/machines/field-*.json). Prints one line per rescan: same, or what
# differs; with -v the whole diff as well.
#
#   compare-rescans.sh [-v] A B        (A, B as compare-runs.sh takes them)
# Exit status 0 when every rescan is the same, 1 otherwise.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
verbose=
[ "${1:-}" = -v ] && { verbose=1; shift; }
[ $# -eq 2 ] || { sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
lines=()
for c in 0 1 2 3; do lines+=("/c$c rescan" "/c$c rescan noscan" "maint rescan c$c"); done
lines+=("rescan" "rescan noscan")
status=0
for m in demo "$here"/tests/machines/field-*.json; do
    "$here/tests/tools/compare-runs.sh" --each --summary "$1" "$2" "$m" "${lines[@]}" || status=1
    [ -n "$verbose" ] && { "$here/tests/tools/compare-runs.sh" --each "$1" "$2" "$m" "${lines[@]}" || true; }
done
exit $status
