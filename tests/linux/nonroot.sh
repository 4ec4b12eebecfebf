#!/usr/bin/env bash
# The real tool, run by a user other than root, stops with catalog message 1
# and exit status 1 before it touches any device.
set -u
tool=$1
run=("$tool" show)
if [ "$(id -u)" = 0 ]; then
  command -v setpriv >/dev/null || { echo "setpriv missing"; exit 1; }
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups "$tool" show)
fi
err=$(mktemp)
out=$("${run[@]}" 2>"$err")
status=$?
expected=$'Error: (CLI:001) Only root/administrator can run this program.\n\n'
fail=0
[ "$status" = 1 ] || { echo "exit status $status, expected 1"; fail=1; }
[ -z "$out" ] || { echo "unexpected standard output: $out"; fail=1; }
# $(...) drops the final line ends, so compare the text with one kept.
[ "$(cat "$err"; echo x)" = "${expected}"$'\n'x ] || { echo "standard error:"; cat -A "$err"; fail=1; }
rm -f "$err"
exit $fail
