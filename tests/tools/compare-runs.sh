#!/bin/bash
# Runs the same command lines on the same machine with the trace_run of two
# builds and prints the differences: output, exit status, requests (with
# each ioctl's command bytes and buffer digests) and the machine left.
#
#   compare-runs.sh [--each] [--state-each] [--no-buffers] A B MACHINE [-f FILE] ['LINE' ...]
#
# The lines run one after another on one machine, as a transcript's steps
# do; with --each every line runs alone on a fresh copy of the machine.
# --summary prints, instead of the diff, one line per run that differs,
# naming what differs (stdout, stderr, exit, requests with both counts,
# state).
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
each=
summary=
while [ $# -gt 0 ] && [ "${1#--}" != "$1" ]; do
    case $1 in
        --each) each=1 ;;
        --summary) summary=1 ;;
        *) opts+=("$1") ;;
    esac
    shift
done
[ $# -ge 3 ] || { sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//' >&2; exit 2; }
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
run() {  # trace_run, directory, output
    if [ -z "$each" ]; then
        (cd "$2" && "$1" "$machine" "${opts[@]}" "${lines[@]}") > "$3" 2>&1
        return
    fi
    local l
    for l in "${lines[@]}"; do
        (cd "$2" && "$1" "$machine" "${opts[@]}" "$l") 2>&1
    done > "$3"
}
run "$a" "$work/a" "$work/a.out"
run "$b" "$work/b" "$work/b.out"
# One line per run: its parts' digests.
digest() {
    perl -MDigest::MD5=md5_hex -ne '
        sub done { print join("\t", $run, map { md5_hex($part{$_} // "") } qw(stdout stderr exit requests state)),
                   "\t$count\n" if defined $run }
        if (/^=== run \d+: (.*)/) { done(); $run = $1; %part = (); $count = 0; $in = ""; next }
        if (/^=== machine at the end/) { done(); undef $run; next }
        if (/^--- (stdout|stderr)$/) { $in = $1; next }
        if (/^--- exit (.*)/) { $part{exit} = $1; $in = ""; next }
        if (/^--- requests (\d+)/) { $count = $1; $in = "requests"; next }
        if (/^--- open at the end/) { $in = ""; next }
        if (/^--- (state#.*)/) { $part{state} = $1; $in = ""; next }
        $part{$in} .= $_ if $in ne "";
        END { done() }' "$1"
}
if [ -n "$summary" ]; then
    digest "$work/a.out" > "$work/a.sum"
    digest "$work/b.out" > "$work/b.sum"
    paste "$work/a.sum" "$work/b.sum" | awk -F'\t' -v m="$(basename "$machine")" '
        { n = split("stdout stderr exit requests state", names, " "); what = ""
          for (i = 1; i <= n; ++i) if ($(i + 1) != $(i + 8)) what = what " " names[i]
          if ($2 "" == "" || $9 "" == "") what = " (a run is missing)"
          if (what != "") { printf "differs: %s: %s:%s (requests %s -> %s)\n", m, $1, what, $7, $14; bad = 1 }
          else printf "same: %s: %s\n", m, $1 }
        END { exit bad }'
    exit $?
fi
if diff -u --label "$a" --label "$b" "$work/a.out" "$work/b.out"; then
    echo "same: ${#lines[@]} runs${each:+, each alone,} on $machine"
    exit 0
fi
exit 1
