#!/usr/bin/env bash
# A run waiting for input lets go of the state, as the interactive prompt
# does, so another run on it goes ahead meanwhile: at a question, at the
# pager's prompt and while its command file (a pipe) has not been written.
# Once the input comes the run takes the state back, as the other run left
# it, and its command is answered against that:
#   bash input-waits.sh <qv_cli_sim>
set -u
sim=$1
source "$(dirname "$0")/waits-lib.sh"
question='Do you want to continue ? Y|N [N]: '

# At a question: the other run deletes the unit asked about and changes a
# setting; "y" then finds the unit gone, and the setting stays changed.
fresh_state question
start_fed a /c1/u1 del
poll_for "$tmp/a.out" "$question" || fail "question: not asked"
if released; then
  shown=$(echo y | "$sim" /c1/u1 del 2>&1)
  [[ $shown == "Deleting /c1/u1 will cause the data on the unit to be permanently lost.
${question}Deleting unit c1/u1 ...Done." ]] || fail "question: the other run's delete: $shown"
  "$sim" /c1 set stagger=3 >/dev/null 2>&1 || fail "question: the other run's set"
else
  fail "question: the state is held while the question waits"
fi
feed y
fed_end
wait "$pid"
status=$?
[[ $status == 1 ]] || fail "question: exit status $status, expected 1"
expected="Deleting /c1/u1 will cause the data on the unit to be permanently lost.
${question}Deleting unit c1/u1 ...Failed."
[[ $(cat "$tmp/a.out") == "$expected" ]] || fail "question: standard output: $(cat "$tmp/a.out")"
[[ $(cat "$tmp/a.err") == "(0x0B:0x003B): No such unit to delete" ]] ||
  fail "question: standard error: $(cat "$tmp/a.err")"
stagger_is 3 "question"

# At the pager's prompt.
fresh_state pager
start_fed a /c1 show drivestatus pause lines=4
poll_for "$tmp/a.out" "<CR> to continue, q to quit..." || fail "pager: no prompt"
if released; then
  "$sim" /c1 set stagger=4 >/dev/null 2>&1 || fail "pager: the other run's set"
else
  fail "pager: the state is held while the pager waits"
fi
feed ""
fed_end
wait "$pid"
status=$?
[[ $status == 0 ]] || fail "pager: exit status $status"
grep -q '^p7 ' "$tmp/a.out" || fail "pager: the rows after the prompt are missing: $(cat "$tmp/a.out")"
stagger_is 4 "pager"

# A command file that is a pipe: the state is free until it is written, and
# its command sees what the other run did meanwhile.
fresh_state pipe
mkfifo "$tmp/commands"
"$sim" -f "$tmp/commands" </dev/null >"$tmp/a.out" 2>"$tmp/a.err" &
pid=$!
if released; then
  "$sim" /c1 set stagger=5 >/dev/null 2>&1 || fail "pipe: the other run's set"
else
  fail "pipe: the state is held while the command file is awaited"
fi
echo "/c1 show stagger" >"$tmp/commands"
wait "$pid"
status=$?
[[ $status == 0 ]] || fail "pipe: exit status $status"
grep -qxF "/c1 Spinup Stagger Time Policy (sec) = 5" "$tmp/a.out" || fail "pipe: standard output: $(cat "$tmp/a.out")"
[[ -s $tmp/a.err ]] && fail "pipe: standard error: $(cat "$tmp/a.err")"

[[ $failures == 0 ]]
