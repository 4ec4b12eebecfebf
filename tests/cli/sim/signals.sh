#!/usr/bin/env bash
# SIGINT or SIGTERM while a run waits, at a question or for the state (at
# its start, or for a line typed at the interactive prompt), ends it at once
# with the status a shell shows for death by that signal, and the state is
# left as it was:
#   bash signals.sh <qv_cli_sim>
set -u
sim=$1
source "$(dirname "$0")/waits-lib.sh"
waiting="is in use by another run; waiting"

# check_ended CASE SIGNAL STATUS: the run $pid, sent SIGNAL, ended with the
# signal's status, while the lock on fd 9 (if taken) was still held, and left
# the state as the snapshot holds it.
check_ended() {
  kill -s "$2" "$pid"
  ends "$pid" || fail "$1: still running after SIG$2"
  exec 9>&-
  fed_end
  wait "$pid"
  status=$?
  [[ $status == "$3" ]] || fail "$1: exit status $status, expected $3"
  cmp -s "$tmp/snapshot" "$QV_SIM_DIR/machine.json" || fail "$1: the state changed"
}

for sig in INT:130 TERM:143; do
  name=${sig%:*}
  code=${sig#*:}

  # At a question: "y" never comes, and unit 1 stays.
  fresh_state "question-$name"
  start_fed a /c1/u1 del
  poll_for "$tmp/a.out" "Do you want to continue ? Y|N [N]: " || fail "question $name: not asked"
  released || fail "question $name: the state is held while the question waits"
  cp "$QV_SIM_DIR/machine.json" "$tmp/snapshot"
  kill -s "$name" "$pid"
  if ! ends "$pid"; then
    fail "question $name: still running after SIG$name"
    feed y  # lets a run that holds the signal back go on, to show what it does
  fi
  fed_end
  wait "$pid"
  status=$?
  [[ $status == "$code" ]] || fail "question $name: exit status $status, expected $code"
  cmp -s "$tmp/snapshot" "$QV_SIM_DIR/machine.json" || fail "question $name: the state changed"
  [[ -s $tmp/a.err ]] && fail "question $name: standard error: $(cat "$tmp/a.err")"

  # Waiting for the state at the start, another run holding it.
  fresh_state "start-$name"
  cp "$QV_SIM_DIR/machine.json" "$tmp/snapshot"
  exec 9>"$QV_SIM_DIR/lock"
  flock 9
  start_fed b /c1 set stagger=4
  poll_for "$tmp/b.err" "$waiting" || fail "start $name: the run does not wait for the state"
  check_ended "start $name" "$name" "$code"

  # Waiting for the state with a line typed at the interactive prompt.
  fresh_state "prompt-$name"
  start_fed c
  poll_for "$tmp/c.out" "//demo-host> " || fail "prompt $name: no prompt"
  released || fail "prompt $name: the state is held at the prompt"
  cp "$QV_SIM_DIR/machine.json" "$tmp/snapshot"
  exec 9>"$QV_SIM_DIR/lock"
  flock 9
  feed "/c1 set stagger=4"
  poll_for "$tmp/c.err" "$waiting" || fail "prompt $name: the line does not wait for the state"
  check_ended "prompt $name" "$name" "$code"
  stagger_is 2 "prompt $name"
done

[[ $failures == 0 ]]
