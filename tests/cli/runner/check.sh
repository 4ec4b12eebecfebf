#!/usr/bin/env bash
# Checks the transcript runner itself:
#   bash check.sh <qv_cli_sim>
# It must fail with its full report on transcripts that are wrong on purpose,
# stop at broken syntax, and hand words to the tool without running anything:
# each run starts in an empty directory that must stay empty.
set -u

sim=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
here=$(cd "$(dirname "$0")" && pwd -P)
runner=$here/../run_transcript.sh
tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv_runner_check.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
failures=0

# expect STATUS TRANSCRIPT, with the runner's whole output on standard input.
expect() {
  local want=$1 transcript=$2 status
  cat >"$tmp/expected"
  rm -rf "$tmp/cwd" && mkdir "$tmp/cwd"
  (cd "$tmp/cwd" && bash "$runner" "$sim" "$transcript") >"$tmp/actual" 2>&1
  status=$?
  if ! diff -u --label "expected output" --label "runner's output" "$tmp/expected" "$tmp/actual" ||
     [[ $status != "$want" ]]; then
    echo "FAIL $(basename "$transcript"): the runner exited $status (expected $want)"
    failures=$((failures + 1))
  fi
  if [[ -n $(ls -A "$tmp/cwd") ]]; then
    echo "FAIL $(basename "$transcript"): the runner created files:" $(ls -A "$tmp/cwd")
    failures=$((failures + 1))
  fi
}

expect 1 "$here/wrong-output.t" <<'END'
FAIL wrong-output.t:9: $ qv_cli_sim -f $TDIR/quit.cmds more
--- expected stdout
+++ actual stdout
@@ -1 +0,0 @@
-| //runner-host> quit
--- expected stderr
+++ actual stderr
@@ -1,3 +1,3 @@
-! Error: (CLI:041) Invalid shell command. 
+! Error: (CLI:041) Invalid shell command.
 !
 !
(stderr differs only in blanks at line ends)

wrong-output.t: 1 of 3 steps failed
END

expect 1 "$here/wrong-exit.t" <<'END'
FAIL wrong-exit.t:5: $ qv_cli_sim help bogus
exit status: expected 0, got 1

wrong-exit.t: 1 of 2 steps failed
END

expect 0 "$here/literal-words.t" </dev/null

# Broken words stop the runner at the line that holds them.
syntax() {
  local line=$1 message=$2 text=$3
  printf '%s\n' "$text" >"$tmp/syntax.t"
  expect 1 "$tmp/syntax.t" <<<"run_transcript: syntax.t:$line: $message"
}
syntax 2 'a double quote is not closed' $'\n$ qv_cli_sim "show ver\n| x\nexit 0'
syntax 1 'a single quote is not closed' $'$ qv_cli_sim \'show" ver\nexit 0'
syntax 1 'a backslash ends the line' $'$ qv_cli_sim show\\\nexit 0'
syntax 1 'a single quote is not closed' $'env: A=\'$(touch x)\n$ qv_cli_sim\nexit 0'
syntax 3 'a double quote is not closed' $'$ qv_cli_sim\nenv: A=1\nenv: B="`touch x`\nexit 0'

[[ $failures == 0 ]]
