#!/bin/bash
# Runs the same command lines on the same machine with the trace_run of two
# builds and prints the differences: output, exit status, requests (with
# each ioctl's command bytes and buffer digests) and the machine left.
#
#   compare-runs.sh [--state-each] [--no-buffers] A B MACHINE [-f FILE] ['LINE' ...]
#
# A, B: a worktree (its build/tests/trace_run), a build directory (its
# tests/trace_run) or the trace_run program itself. MACHINE: a machine file,
# "demo" or "still-demo". -f FILE adds the lines of FILE (one command line
# each, "#" comments and blank lines skipped). A LINE is as trace_run takes
# it: "NAME=value " before the words, " <<< TEXT" for standard input.
# Exit status 0 when both print the same, 1 when they differ, 2 on misuse.
# Build trace_run in a worktree with:
#   cmake --build build -j4 --target trace_run
set -u
opts=()
while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do opts+=("$1"); shift; done
[ $# -ge 3 ] || { sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
tool() {
    local t
    for t in "$1/build/tests/trace_run" "$1/tests/trace_run" "$1"; do
        [ -f "$t" ] && [ -x "$t" ] && { echo "$t"; return; }
    done
    echo "compare-runs.sh: no trace_run in $1 (cmake --build build -j4 --target trace_run)" >&2
    exit 2
}
a=$(tool "$1") || exit 2
b=$(tool "$2") || exit 2
machine=$3
shift 3
case $machine in demo|still-demo) ;; *) machine=$(readlink -f "$machine") ;; esac
lines=()
while [ $# -gt 0 ]; do
    if [ "$1" = -f ]; then
        while IFS= read -r l || [ -n "$l" ]; do
            case $l in ''|'#'*) continue ;; esac
            lines+=("$l")
        done < "$2"
        shift 2
    else
        lines+=("$1")
        shift
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Plain files the tool writes (a capture file) land in the working directory.
mkdir "$work/a" "$work/b"
(cd "$work/a" && "$a" "$machine" "${opts[@]}" "${lines[@]}") > "$work/a.out" 2>&1
(cd "$work/b" && "$b" "$machine" "${opts[@]}" "${lines[@]}") > "$work/b.out" 2>&1
if diff -u --label "$a" --label "$b" "$work/a.out" "$work/b.out"; then
    echo "same: ${#lines[@]} runs on $machine"
    exit 0
fi
exit 1
