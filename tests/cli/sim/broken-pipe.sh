#!/usr/bin/env bash
# A run whose reader has gone (qv_cli_sim ... | head -0) ends at the write
# that finds it gone, killed by SIGPIPE as the tool is on a real machine; what
# the run did on the machine until then is in the state all the same:
#   bash broken-pipe.sh <qv_cli_sim>
set -u
sim=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv_broken_pipe.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
export QV_SIM_DIR=$tmp/state
failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# No reader from the start: the first write ends the run. Before it, the
# discovery made the device nodes, which the state keeps; the set itself
# comes after the tool's first words, so it is never sent.
mkfifo "$tmp/pipe"
exec 3<>"$tmp/pipe" 4>"$tmp/pipe"
exec 3<&-
"$sim" /c1 set stagger=3 >&4 2>"$tmp/stderr"
status=$?
exec 4>&-
[[ $status == 141 ]] || fail "no reader: exit status $status, expected 141 (SIGPIPE)"
[[ -s $tmp/stderr ]] && fail "no reader: standard error: $(cat "$tmp/stderr")"
grep -q '"path": "/dev/qva0"' "$QV_SIM_DIR/machine.json" || fail "no reader: the nodes the run made were not saved"
shown=$("$sim" /c1 show stagger)
[[ $shown == "/c1 Spinup Stagger Time Policy (sec) = 2"* ]] || fail "no reader: $shown"

# A reader that takes the first words and goes: the set is sent, and the
# run ends at its next write (or, should it come first, normally); either way
# the change is kept.
for value in 3 4 5; do
  "$sim" /c1 set stagger=$value 2>"$tmp/stderr" | head -c 1 >/dev/null
  status=${PIPESTATUS[0]}
  [[ $status == 141 || $status == 0 ]] || fail "stagger=$value: exit status $status"
  [[ -s $tmp/stderr ]] && fail "stagger=$value: standard error: $(cat "$tmp/stderr")"
  shown=$("$sim" /c1 show stagger)
  [[ $shown == "/c1 Spinup Stagger Time Policy (sec) = $value"* ]] || fail "stagger=$value: the change was lost: $shown"
done
[[ $failures == 0 ]]
