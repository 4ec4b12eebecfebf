# Helpers for the tests of runs that wait (for input, for the state), sourced
# with $sim (qv_cli_sim) set; $tmp is their scratch directory. Every wait
# polls and gives up after a bound far above what a loaded machine needs, so
# that a fault ends the test instead of hanging it.

tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv_waits.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT

failures=0
fail() {
  echo "FAIL $*"
  failures=$((failures + 1))
}

# A write to a run that has already ended must not end the script.
trap '' PIPE

# A fresh state directory, made by a first run.
fresh_state() {
  export QV_SIM_DIR=$tmp/$1
  "$sim" /c1 show stagger >/dev/null
}

# start_fed NAME WORDS...: qv_cli_sim in the background (pid in $pid), its
# standard input a pipe written through fd 5 (feed, fed_end), its streams in
# $tmp/NAME.out and $tmp/NAME.err. Ending signals take their default action,
# whatever a background job of a script would inherit.
start_fed() {
  local name=$1
  shift
  rm -f "$tmp/in"
  mkfifo "$tmp/in"
  env --default-signal=INT,TERM,PIPE "$sim" "$@" <"$tmp/in" >"$tmp/$name.out" 2>"$tmp/$name.err" &
  pid=$!
  exec 5>"$tmp/in"
}
feed() { printf '%s\n' "$1" >&5; }
fed_end() { exec 5>&-; }

# poll_for FILE TEXT: whether FILE comes to hold TEXT within 60 s.
poll_for() {
  local i
  for ((i = 0; i < 1200; i++)); do
    grep -qF -- "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

# Whether the runs have let go of the state within 20 s.
released() {
  flock -w 20 "$QV_SIM_DIR/lock" true
}

# Whether the process $1 ends within 20 s.
ends() {
  local i
  for ((i = 0; i < 400; i++)); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.05
  done
  return 1
}

stagger_is() {
  local shown
  shown=$("$sim" /c1 show stagger)
  [[ $shown == "/c1 Spinup Stagger Time Policy (sec) = $1" ]] || fail "$2: stagger reads: $shown"
}
