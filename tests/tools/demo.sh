#!/usr/bin/env bash
# tools/demo in a stand-in tree, with install-deps, cmake and the tool
# replaced by stubs: standard output stays the tool's alone; the build is
# announced and its progress shown on standard error only when there is
# something to build, and a failed build ends the run with its errors. Once
# built, a run with nothing changed under src/, sim/ or CMakeLists.txt starts
# the tool without the dependency check or cmake; a changed, added or removed
# file sends it through them again. The tool runs in the caller's folder,
# wherever tools/demo lies.
#   bash demo.sh <source dir>
set -u
work=$(mktemp -d "${TMPDIR:-/tmp}/qv_demo.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
tree=$work/tree
mkdir -p "$tree/tools" "$tree/build" "$tree/bin" "$tree/src/model" "$tree/sim"
cp "$1/tools/demo" "$tree/tools/demo"
touch "$tree/src/model/a.cpp" "$tree/sim/b.cpp" "$tree/CMakeLists.txt"
printf '#!/usr/bin/env bash\necho install-deps >>"%s"\n' "$work/calls" >"$tree/tools/install-deps"
printf '#!/usr/bin/env bash\necho "tool: $*"\n[ -z "${DEMO_CWD:-}" ] || pwd\n' >"$work/tool"
chmod +x "$work/tool"
cp "$work/tool" "$tree/build/qv_cli_sim"
touch "$tree/build/CMakeCache.txt"
cat >"$tree/bin/cmake" <<STUB
#!/usr/bin/env bash
echo "cmake \$1" >>"$work/calls"
[[ \$1 == --build && \$DEMO_BUILD == work ]] && cp "$work/tool" "$tree/build/qv_cli_sim"
STUB
cat >>"$tree/bin/cmake" <<'STUB'
[[ $1 == --build ]] || exit 0
case $DEMO_BUILD in
  done) echo "[ 50%] Built target qv_core"; echo "[100%] Built target qv_cli_sim" ;;
  work) echo "[ 50%] Built target qv_core"; echo "[ 75%] Building CXX object a.o"; echo "[100%] Linking CXX executable qv_cli_sim" ;;
  fail) echo "[ 75%] Building CXX object a.o"; echo "a.cpp:1: error: broken" >&2; exit 2 ;;
esac
STUB
chmod +x "$tree/bin/cmake"

failed=0
# check <what> <build stub mode> <stdout> <stderr> <exit> <calls: "build" or "none">
check() {
  local what=$1 mode=$2 want_out=$3 want_err=$4 want_rc=$5 want_calls=$6 out err rc calls
  rm -f "$work/calls"
  out=$(DEMO_BUILD=$mode PATH="$tree/bin:$PATH" bash "$tree/tools/demo" show 2>"$work/err")
  rc=$?
  err=$(cat "$work/err")
  calls=$(cat "$work/calls" 2>/dev/null)
  [ "$want_calls" = build ] && want_calls="install-deps
cmake -S
cmake --build" || want_calls=
  if [[ $out != "$want_out" || $err != "$want_err" || $rc != "$want_rc" || $calls != "$want_calls" ]]; then
    printf 'FAIL (%s): exit %s\n--- stdout\n%s\n--- stderr\n%s\n--- calls\n%s\n' "$what" "$rc" "$out" "$err" "$calls"
    failed=1
  fi
}
# Leaves every file of the tree and the last build's mark in the past.
age() { find "$tree" -exec touch -h -d '2 hours ago' {} +; }

built="tools/demo: building the simulated tool build/qv_cli_sim (the first build takes a few minutes) ...
[ 75%] Building CXX object a.o
[100%] Linking CXX executable qv_cli_sim"
# Never built by tools/demo: it checks and builds, saying nothing when
# there is nothing to build.
check "first run" done "tool: show" "" 0 build
# Then nothing changed: the tool alone, neither check nor cmake.
check "nothing changed" work "tool: show" "" 0 none
touch "$tree/src/model/a.cpp"
check "source changed" work "tool: show" "$built" 0 build
check "nothing changed again" work "tool: show" "" 0 none
age
touch "$tree/src/model/new.cpp"
check "source added" done "tool: show" "" 0 build
age
rm "$tree/src/model/new.cpp"
check "source removed" done "tool: show" "" 0 build
touch "$tree/CMakeLists.txt"
check "build file changed" fail "" "tools/demo: building the simulated tool build/qv_cli_sim (the first build takes a few minutes) ...
[ 75%] Building CXX object a.o
a.cpp:1: error: broken" 2 build
# A failed build is tried again.
check "after a failed build" fail "" "tools/demo: building the simulated tool build/qv_cli_sim (the first build takes a few minutes) ...
[ 75%] Building CXX object a.o
a.cpp:1: error: broken" 2 build
check "built at last" done "tool: show" "" 0 build
age
touch "$tree/sim/b.cpp"
check "simulator changed" done "tool: show" "" 0 build
# No tool to run: built again.
rm "$tree/build/qv_cli_sim"
check "tool missing" work "tool: show" "$built" 0 build

# Called from another folder by a relative path: the tool runs there.
mkdir -p "$work/caller"
out=$(cd "$work/caller" && DEMO_BUILD=done DEMO_CWD=1 PATH="$tree/bin:$PATH" bash ../tree/tools/demo show 2>&1)
rc=$?
if [[ $out != "tool: show
$work/caller" || $rc != 0 ]]; then
  printf 'FAIL (caller folder): exit %s\n%s\n' "$rc" "$out"
  failed=1
fi
exit $failed
