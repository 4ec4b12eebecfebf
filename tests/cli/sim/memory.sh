#!/usr/bin/env bash
# The simulator's memory on the largest machine the tool is expected to
# show, sixteen controllers of 128 drives each, stays within 20 MB for a
# `show` (peak resident size, as GNU time reports it), from the machine file
# and from the state it saved:
#   bash memory.sh <qv_cli_sim> <machine file>
set -u
sim=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/qv_memory.XXXXXX") || exit 2
trap 'rm -rf "$tmp"' EXIT
export QV_SIM_DIR=$tmp/state QV_SIM_MACHINE=$2
limit=20480  # kB
failures=0
for run in "from the machine file" "from the state"; do
  /usr/bin/time -f %M -o "$tmp/peak" "$sim" show >"$tmp/out" 2>&1
  status=$?
  peak=$(tail -n 1 "$tmp/peak")
  if [[ $status != 0 ]]; then
    echo "FAIL show $run: exit status $status"; cat "$tmp/out"
    failures=$((failures + 1))
  elif ((peak > limit)); then
    echo "FAIL show $run: $peak kB at its peak, more than $limit kB"
    failures=$((failures + 1))
  fi
done
[[ $failures == 0 ]]
