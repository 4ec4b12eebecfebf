#!/bin/bash
# Compares two builds on the tour (each transcript of tests/cli/tour on the
# machine it starts from, its fault-free steps in order) and on the field
# machines (tests/machines/field-*.json, each with the commands of its
# .lines file). Prints each difference and a summary line per run set.
#
#   compare-tour.sh A B        (A, B as compare-runs.sh takes them)
# Exit status 0 when every set is the same, 1 otherwise.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
tools=$here/tests/tools
[ $# -eq 2 ] || { sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for t in "$here"/tests/cli/tour/*.t; do
    "$tools/tour-lines.sh" "$t" > "$work/lines"
    machine=$(sed -n 's/^machine: //p' "$t")
    machine=${machine:+$(dirname "$t")/$machine}
    echo "== $(basename "$t")"
    "$tools/compare-runs.sh" "$1" "$2" "${machine:-demo}" -f "$work/lines" || status=1
done
for m in "$here"/tests/machines/field-*.json; do
    echo "== $(basename "$m")"
    "$tools/compare-runs.sh" "$1" "$2" "$m" -f "${m%.json}.lines" || status=1
done
exit $status
