#!/bin/bash
# Prints the steps of transcripts as trace_run lines, one a line: the words
# after qv_cli_sim, a step's env: settings before them, its input lines
# after " <<< " (joined by "\n"). Steps of other programs (make-image, od)
# and steps naming the transcript's scratch files ($WORK) are left out.
#
#   tour-lines.sh [TRANSCRIPT...]     (default: tests/cli/tour/*.t)
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
[ $# -gt 0 ] || set -- "$here"/tests/cli/tour/*.t
awk '
function flush() {
    if (have && !skip) {
        line = env cmd
        if (input != "") line = line " <<< " input
        print line
    }
    have = 0; skip = 0; env = ""; input = ""; cmd = ""
}
/^\$ / {
    flush()
    if ($2 != "qv_cli_sim") next
    have = 1
    cmd = substr($0, length("$ qv_cli_sim") + 2)
    if (index($0, "$WORK") || index($0, "${WORK}")) skip = 1
    next
}
/^env: / && have { env = env substr($0, 6) " "; next }
/^<( |$)/ && have { input = input (input == "" ? "" : "\\n") substr($0, 3); next }
/^(exit |open)/ { flush() }
END { flush() }
' "$@"
