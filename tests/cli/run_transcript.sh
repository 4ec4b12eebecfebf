#!/usr/bin/env bash
# Runs one transcript against qv_cli_sim (format: tests/cli/README.md):
#   bash run_transcript.sh <qv_cli_sim> <file.t> [<make-image>]
# Exit status 0 when every step printed exactly what the transcript expects.
set -u

if [[ $# -ne 2 && $# -ne 3 ]]; then
  echo "usage: run_transcript.sh <qv_cli_sim> <file.t> [<make-image>]" >&2
  exit 2
fi
bin=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
transcript=$2
[[ -x $bin ]] || { echo "run_transcript: $1: not an executable" >&2; exit 2; }
# The firmware image writer of tests/tools, for steps that start with make-image.
image_tool=
if [[ $# -eq 3 ]]; then
  image_tool=$(cd "$(dirname "$3")" && pwd -P)/$(basename "$3")
  [[ -x $image_tool ]] || { echo "run_transcript: $3: not an executable" >&2; exit 2; }
fi
[[ -r $transcript ]] || { echo "run_transcript: $transcript: cannot read" >&2; exit 2; }

TDIR=$(cd "$(dirname "$transcript")" && pwd -P)
name=$(basename "$transcript")
tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv_transcript.XXXXXX") || exit 2
trap '[[ -n ${session_pid:-} ]] && kill "$session_pid" 2>/dev/null; rm -rf "$tmp"' EXIT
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

# Splits text into words without a shell: nothing in a transcript runs here.
# Blanks separate words; '...' keeps everything; "..." keeps everything but
# \" \\ \$ \` and the two variables; \c outside quotes is c. Only $TDIR,
# $WORK, ${TDIR} and ${WORK} are replaced, never split; every other $ or `
# stays in the word. Sets words, or split_error and returns 1.
split_words() {
  local text=$1 n=${#1} i=0 c next skip quote= word= started=0
  local plain='^\$(TDIR|WORK)([^A-Za-z0-9_]|$)' braced='^\$\{(TDIR|WORK)\}'
  words=()
  split_error=
  while ((i < n)); do
    c=${text:i:1}
    if [[ $quote == "'" ]]; then
      if [[ $c == "'" ]]; then quote=; else word+=$c; fi
      i=$((i + 1))
      continue
    fi
    case $c in
      '\')
        next=${text:i+1:1}
        if [[ -z $quote ]]; then
          ((i + 1 < n)) || { split_error="a backslash ends the line"; return 1; }
          word+=$next
          started=1
          i=$((i + 2))
        else
          case $next in
            '"' | '\' | '$' | '`') word+=$next; i=$((i + 2)) ;;
            *) word+=$c; i=$((i + 1)) ;;
          esac
        fi
        continue
        ;;
      '"')
        if [[ -z $quote ]]; then quote='"'; started=1; else quote=; fi
        ;;
      "'")
        if [[ -z $quote ]]; then quote="'"; started=1; else word+=$c; fi
        ;;
      ' ' | $'\t')
        if [[ -n $quote ]]; then
          word+=$c
        elif [[ $started == 1 ]]; then
          words+=("$word")
          word=
          started=0
        fi
        ;;
      '$')
        started=1
        if [[ ${text:i} =~ $plain ]]; then
          skip=$((1 + ${#BASH_REMATCH[1]}))
        elif [[ ${text:i} =~ $braced ]]; then
          skip=$((3 + ${#BASH_REMATCH[1]}))
        else
          word+=$c
          i=$((i + 1))
          continue
        fi
        if [[ ${BASH_REMATCH[1]} == TDIR ]]; then word+=$TDIR; else word+=$WORK; fi
        i=$((i + skip))
        continue
        ;;
      *)
        word+=$c
        started=1
        ;;
    esac
    i=$((i + 1))
  done
  case $quote in
    "'") split_error="a single quote is not closed"; return 1 ;;
    '"') split_error="a double quote is not closed"; return 1 ;;
  esac
  [[ $started == 1 ]] && words+=("$word")
  return 0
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

# A whole file in a variable without a process of its own (no NUL bytes).
slurp() {
  IFS= read -r -d '' "$1" <"$2" || true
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

# Compares what a run printed in $s and its status with what was expected,
# adding each difference to the caller's report and setting its failed.
compare_outputs() {
  local stream actual expected
  for stream in stdout stderr; do
    # Paths that differ from run to run read as $WORK and $TDIR. Most streams
    # match at once; only a mismatch is written back and rendered.
    slurp actual "$s/$stream"
    actual=${actual//"$WORK"/'$WORK'}
    actual=${actual//"$TDIR"/'$TDIR'}
    slurp expected "$s/$stream.expected"
    [[ $actual == "$expected" ]] && continue
    printf '%s' "$actual" >"$s/$stream"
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
}

run_step() {
  local expected_status=$1 s=$tmp/step status failed=0
  local lineno=$step_line  # a split error points at the step's line
  split_words "$step_text" || syntax "$split_error"
  local program=
  if [[ ${#words[@]} == 1 && ${words[0]} == session ]]; then
    session_end "$expected_status"
    return
  elif [[ ${#words[@]} -ge 1 && ${words[0]} == qv_cli_sim ]]; then
    program=$bin
  elif [[ ${#words[@]} -ge 1 && ${words[0]} == make-image && -n $image_tool ]]; then
    program=$image_tool
  elif [[ ${#words[@]} -ge 1 && ${words[0]} == od ]]; then
    # The bytes of a file the tool wrote, to compare with what it should hold.
    # By name, found on PATH, so its messages read "od: ...".
    type -P od >/dev/null || syntax "no od to run"
    program=od
  else
    syntax "a step's command starts with qv_cli_sim (or make-image, od)"
  fi
  (cd "$WORK" && exec env -i "${base_env[@]}" "${global_env[@]}" "${step_env[@]}" \
     timeout 60 "$program" "${words[@]:1}" <"$s/stdin" >"$s/stdout" 2>"$s/stderr")
  status=$?
  local report=
  compare_outputs
  if [[ $failed == 1 ]]; then
    failures=$((failures + 1))
    echo "FAIL $name:$step_line: \$ $step_text"
    printf '%s\n' "$report"
  fi
  in_step=0
}

# The open session: one qv_cli_sim at its interactive prompt, alongside the
# other steps. Its input comes through a FIFO held open here, one line at a
# time: a line is given once the tool waits for the next one (its output ends
# with its first prompt once more than the lines given so far) and has let go
# of the state (the lock is free). Its whole output is compared when it ends.
session_pid=
session_given=0
session_prompt=

# The session's prompt count, in prompt_count.
count_prompts() {
  local text rest
  slurp text "$tmp/session/stdout"
  rest=${text//"$session_prompt"/}
  prompt_count=$(((${#text} - ${#rest}) / ${#session_prompt}))
}

# Waits until the session waits for input (or has ended); 60 seconds at most.
session_wait() {
  local tries=0
  while kill -0 "$session_pid" 2>/dev/null; do
    if [[ -z $session_prompt && -s $tmp/session/stdout ]]; then
      slurp session_prompt "$tmp/session/stdout"
    fi
    if [[ -n $session_prompt ]]; then
      count_prompts
      ((prompt_count > session_given)) && break
    fi
    ((++tries > 3000)) && { kill "$session_pid" 2>/dev/null; break; }
    sleep 0.02
  done
  flock -w 60 "$SIMDIR/lock" true 2>/dev/null
}

# Gives the session the step's input lines and adds the step's expected
# output to the session's.
session_feed() {
  local line
  cat "$tmp/step/stdout.expected" >>"$tmp/session/stdout.expected"
  cat "$tmp/step/stderr.expected" >>"$tmp/session/stderr.expected"
  while IFS= read -r line || [[ -n $line ]]; do
    printf '%s\n' "$line" >&"$session_fd"
    session_given=$((session_given + 1))
    session_wait
  done <"$tmp/step/stdin"
}

# A step that ends with "open".
session_open() {
  local lineno=$step_line
  split_words "$step_text" || syntax "$split_error"
  if [[ ${#words[@]} == 1 && ${words[0]} == session ]]; then
    [[ -n $session_pid ]] || syntax "no open session"
  else
    [[ ${#words[@]} -ge 1 && ${words[0]} == qv_cli_sim ]] || syntax "only qv_cli_sim opens a session"
    [[ -z $session_pid ]] || syntax "a session is open already"
    rm -rf "$tmp/session" && mkdir "$tmp/session"
    mkfifo "$tmp/session/stdin"
    : >"$tmp/session/stdout.expected"
    : >"$tmp/session/stderr.expected"
    (cd "$WORK" && exec env -i "${base_env[@]}" "${global_env[@]}" "${step_env[@]}" \
       timeout 600 "$bin" "${words[@]:1}" <"$tmp/session/stdin" >"$tmp/session/stdout" 2>"$tmp/session/stderr") &
    session_pid=$!
    exec {session_fd}>"$tmp/session/stdin"
    session_given=0
    session_prompt=
    session_step=$step_line
    session_text=$step_text
    session_wait
  fi
  session_feed
  in_step=0
}

# A "session" step that ends with "exit N": the rest of the input, then the
# input's end; the whole output and the exit status are compared.
session_end() {
  local expected_status=$1 s=$tmp/session status failed=0 report=
  [[ -n $session_pid ]] || syntax "no open session"
  session_feed
  exec {session_fd}>&-
  wait "$session_pid"
  status=$?
  session_pid=
  compare_outputs
  if [[ $failed == 1 ]]; then
    failures=$((failures + 1))
    echo "FAIL $name:$session_step: \$ $session_text (the session, ended at line $step_line)"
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
        split_words "${line#env: }" || syntax "$split_error"
        [[ ${#words[@]} == 1 && ${words[0]} == [A-Za-z_]*=* ]] || syntax "expected env: NAME=value"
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
      split_words "${line#env: }" || syntax "$split_error"
      [[ ${#words[@]} == 1 && ${words[0]} == [A-Za-z_]*=* ]] || syntax "expected env: NAME=value"
      step_env+=("${words[0]}")
      ;;
    'exit '*)
      status=${line#exit }
      [[ $status =~ ^[0-9]+$ ]] || syntax "expected exit and a status number"
      run_step "$status"
      ;;
    open) session_open ;;
    *) syntax "expected <, |, !, \\, env:, exit or open inside a step" ;;
  esac
done <"$transcript"

[[ $in_step == 0 ]] || { lineno=$step_line; syntax "the step has no exit line"; }
[[ -z $session_pid ]] || { lineno=$session_step; syntax "the session is never ended (a session step with exit)"; }
[[ $steps -gt 0 ]] || syntax "no steps"
if [[ $failures -gt 0 ]]; then
  echo "$name: $failures of $steps steps failed"
  exit 1
fi
exit 0
