#!/bin/bash
# Compares two builds on the tour (each transcript of tests/cli/tour on the
# machine it starts from, its fault-free steps in order) and on the field
# machines (tests/machines/field-*.json, the commands of each one's .lines
# file one after another, and each alone on a fresh copy). Prints one line
# per run: same, or what differs; with -v the whole diff of each set that
# differs as well.
#
#   compare-tour.sh [-v] A B        (A, B as compare-runs.sh takes them)
# Exit status 0 when every run is the same, 1 otherwise.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
tools=$here/tests/tools
verbose=
[ "${1:-}" = -v ] && { verbose=1; shift; }
[ $# -eq 2 ] || { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
compare() {  # compare-runs.sh options and arguments
    if "$tools/compare-runs.sh" --summary "$@"; then return; fi
    status=1
    [ -n "$verbose" ] && "$tools/compare-runs.sh" "$@"
}
for t in "$here"/tests/cli/tour/*.t; do
    "$tools/tour-lines.sh" "$t" > "$work/$(basename "$t").lines"
    machine=$(sed -n 's/^machine: //p' "$t")
    machine=${machine:+$(dirname "$t")/$machine}
    compare "$1" "$2" "${machine:-demo}" -f "$work/$(basename "$t").lines"
done
for m in "$here"/tests/machines/field-*.json; do
    compare "$1" "$2" "$m" -f "${m%.json}.lines"
    compare --each "$1" "$2" "$m" -f "${m%.json}.lines"
done
exit $status
