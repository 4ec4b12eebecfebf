#!/usr/bin/env bash
# tools/demo in a stand-in tree, with cmake and the tool replaced by stubs:
# standard output stays the tool's alone; the build is announced and its
# progress shown on standard error only when there is something to build,
# and a failed build ends the run with its errors. The tool runs in the
# caller's folder, wherever tools/demo lies.
#   bash demo.sh <source dir>
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/qv_demo.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/tools" "$work/tree/build" "$work/bin"
cp "$1/tools/demo" "$work/tree/tools/demo"
printf '#!/usr/bin/env bash\nexit 0\n' >"$work/tree/tools/install-deps"
printf '#!/usr/bin/env bash\necho "tool: $*"\n[ -z "${DEMO_CWD:-}" ] || pwd\n' >"$work/tree/build/qv_cli_sim"
chmod +x "$work/tree/build/qv_cli_sim"
touch "$work/tree/build/CMakeCache.txt"
cat >"$work/bin/cmake" <<'STUB'
#!/usr/bin/env bash
[[ $1 == --build ]] || exit 0
case $DEMO_BUILD in
  done) echo "[ 50%] Built target qv_core"; echo "[100%] Built target qv_cli_sim" ;;
  work) echo "[ 50%] Built target qv_core"; echo "[ 75%] Building CXX object a.o"; echo "[100%] Linking CXX executable qv_cli_sim" ;;
  fail) echo "[ 75%] Building CXX object a.o"; echo "a.cpp:1: error: broken" >&2; exit 2 ;;
esac
STUB
chmod +x "$work/bin/cmake"

failed=0
check() {
  local mode=$1 want_out=$2 want_err=$3 want_rc=$4 out err rc
  out=$(DEMO_BUILD=$mode PATH="$work/bin:$PATH" bash "$work/tree/tools/demo" show 2>"$work/err")
  rc=$?
  err=$(cat "$work/err")
  if [[ $out != "$want_out" || $err != "$want_err" || $rc != "$want_rc" ]]; then
    printf 'FAIL (%s): exit %s\n--- stdout\n%s\n--- stderr\n%s\n' "$mode" "$rc" "$out" "$err"
    failed=1
  fi
}
check done "tool: show" "" 0
check work "tool: show" "tools/demo: building the simulated tool build/qv_cli_sim (the first build takes a few minutes) ...
[ 75%] Building CXX object a.o
[100%] Linking CXX executable qv_cli_sim" 0
check fail "" "tools/demo: building the simulated tool build/qv_cli_sim (the first build takes a few minutes) ...
[ 75%] Building CXX object a.o
a.cpp:1: error: broken" 2

# Called from another folder by a relative path: the tool runs there.
mkdir -p "$work/caller"
out=$(cd "$work/caller" && DEMO_BUILD=done DEMO_CWD=1 PATH="$work/bin:$PATH" bash ../tree/tools/demo show 2>&1)
rc=$?
if [[ $out != "tool: show
$work/caller" || $rc != 0 ]]; then
  printf 'FAIL (caller folder): exit %s\n%s\n' "$rc" "$out"
  failed=1
fi
exit $failed
