#!/usr/bin/env bash
# Runs one transcript against qv_cli_sim (format: tests/cli/README.md):
#   bash run_transcript.sh <qv_cli_sim> <file.t>
# Exit status 0 when every step printed exactly what the transcript expects.
set -u

if [[ $# -ne 2 ]]; then
  echo "usage: run_transcript.sh <qv_cli_sim> <file.t>" >&2
  exit 2
fi
bin=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
transcript=$2
[[ -x $bin ]] || { echo "run_transcript: $1: not an executable" >&2; exit 2; }
[[ -r $transcript ]] || { echo "run_transcript: $transcript: cannot read" >&2; exit 2; }

TDIR=$(cd "$(dirname "$transcript")" && pwd -P)
name=$(basename "$transcript")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv_transcript.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
WORK=$tmp/work
SIMDIR=$tmp/state
mkdir -p "$WORK" "$tmp/step"

# Environment of every step: nothing of the caller's but what running needs.
base_env=(PATH="$PATH" HOME="$WORK" LC_ALL=C QV_SIM_DIR="$SIMDIR")
for v in ASAN_OPTIONS UBSAN_OPTIONS LSAN_OPTIONS; do
  [[ -n ${!v:-} ]] && base_env+=("$v=${!v}")
done

failures=0
lineno=0
in_step=0
step_line=0
step_text=
last_stream=

syntax() {
  echo "run_transcript: $name:$lineno: $1" >&2
  exit 1
}

# Splits text into words as the shell does (quotes, $TDIR, $WORK), without globbing.
split_words() {
  local text=$1
  set -f
  if ! eval "words=( $text )" 2>/dev/null; then
    set +f
    return 1
  fi
  set +f
}

# A stream as transcript lines: "<prefix> text", "<prefix>" for an empty
# line, and "\" after a last line that has no line end.
render() {
  local prefix=$1 file=$2 line
  while IFS= read -r line || [[ -n $line ]]; do
    if [[ -z $line ]]; then printf '%s\n' "$prefix"; else printf '%s %s\n' "$prefix" "$line"; fi
  done <"$file"
  if [[ -s $file && $(tail -c1 "$file" | od -An -tx1) != *0a* ]]; then printf '\\\n'; fi
}

# Paths that differ from run to run read as $WORK and $TDIR.
neutral() {
  local file=$1 text
  text=$(cat "$file"; printf x)
  text=${text%x}
  text=${text//"$WORK"/'$WORK'}
  text=${text//"$TDIR"/'$TDIR'}
  printf '%s' "$text" >"$file"
}

start_step() {
  in_step=1
  step_line=$lineno
  step_text=$1
  step_env=()
  last_stream=
  : >"$tmp/step/stdin"
  : >"$tmp/step/stdout.expected"
  : >"$tmp/step/stderr.expected"
}

run_step() {
  local expected_status=$1 s=$tmp/step status failed=0
  split_words "$step_text" || syntax "cannot split the command line"
  [[ ${#words[@]} -ge 1 && ${words[0]} == qv_cli_sim ]] || syntax "a step's command starts with qv_cli_sim"
  (cd "$WORK" && exec env -i "${base_env[@]}" "${global_env[@]}" "${step_env[@]}" \
     timeout 60 "$bin" "${words[@]:1}" <"$s/stdin" >"$s/stdout" 2>"$s/stderr")
  status=$?
  neutral "$s/stdout"
  neutral "$s/stderr"
  local report=
  for stream in stdout stderr; do
    local prefix='|'
    [[ $stream == stderr ]] && prefix='!'
    if ! diff -u --label "expected $stream" --label "actual $stream" \
         <(render "$prefix" "$s/$stream.expected") <(render "$prefix" "$s/$stream") >"$s/diff"; then
      report+=$(cat "$s/diff")$'\n'
      if diff -Z <(render "$prefix" "$s/$stream.expected") <(render "$prefix" "$s/$stream") >/dev/null; then
        report+="($stream differs only in blanks at line ends)"$'\n'
      fi
      failed=1
    fi
  done
  if [[ $status != "$expected_status" ]]; then
    report+="exit status: expected $expected_status, got $status"$'\n'
    failed=1
  fi
  if [[ $failed == 1 ]]; then
    failures=$((failures + 1))
    echo "FAIL $name:$step_line: \$ $step_text"
    printf '%s\n' "$report"
  fi
  in_step=0
}

# Adds one line (with its line end) to a step's stream.
add_line() {
  local stream=$1 text=$2
  printf '%s\n' "$text" >>"$tmp/step/$stream"
  last_stream=$stream
}

global_env=()
machine_seen=0
steps=0
while IFS= read -r line || [[ -n $line ]]; do
  lineno=$((lineno + 1))
  case $line in
    '' | '#'*) continue ;;
  esac
  if [[ $in_step == 0 ]]; then
    case $line in
      'machine: '*)
        [[ $steps == 0 && $machine_seen == 0 ]] || syntax "one machine line, before the first step"
        machine_seen=1
        global_env+=("QV_SIM_MACHINE=$TDIR/${line#machine: }")
        ;;
      'env: '*)
        [[ $steps == 0 ]] || syntax "an env line between steps belongs inside a step"
        split_words "${line#env: }" && [[ ${#words[@]} == 1 && ${words[0]} == [A-Za-z_]*=* ]] ||
          syntax "expected env: NAME=value"
        global_env+=("${words[0]}")
        ;;
      '$ '*)
        steps=$((steps + 1))
        start_step "${line#\$ }"
        ;;
      *) syntax "expected machine:, env:, a comment or a step (\$ qv_cli_sim ...)" ;;
    esac
    continue
  fi
  case $line in
    '<') add_line stdin '' ;;
    '< '*) add_line stdin "${line#< }" ;;
    '|') add_line stdout.expected '' ;;
    '| '*) add_line stdout.expected "${line#| }" ;;
    '!') add_line stderr.expected '' ;;
    '! '*) add_line stderr.expected "${line#! }" ;;
    '\'*)
      [[ -n $last_stream && -s $tmp/step/$last_stream ]] || syntax "\\ follows a line of input or output"
      truncate -s -1 "$tmp/step/$last_stream"
      last_stream=
      ;;
    'env: '*)
      split_words "${line#env: }" && [[ ${#words[@]} == 1 && ${words[0]} == [A-Za-z_]*=* ]] ||
        syntax "expected env: NAME=value"
      step_env+=("${words[0]}")
      ;;
    'exit '*)
      status=${line#exit }
      [[ $status =~ ^[0-9]+$ ]] || syntax "expected exit and a status number"
      run_step "$status"
      ;;
    *) syntax "expected <, |, !, \\, env: or exit inside a step" ;;
  esac
done <"$transcript"

[[ $in_step == 0 ]] || { lineno=$step_line; syntax "the step has no exit line"; }
[[ $steps -gt 0 ]] || syntax "no steps"
if [[ $failures -gt 0 ]]; then
  echo "$name: $failures of $steps steps failed"
  exit 1
fi
exit 0
