#!/usr/bin/env bash
# Installs a build into an empty prefix: exactly bin/qv_cli, nothing of the
# simulated platform or the tests.
#   bash tool-only.sh <cmake> <build dir>
set -u
prefix=$(mktemp -d "${TMPDIR:-/tmp}/qv_install.XXXXXX") || exit 2
trap 'rm -rf "$prefix"' EXIT

"$1" --install "$2" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install failed"; exit 1; }
installed=$(cd "$prefix" && find . -mindepth 1 ! -type d | sort)
if [[ $installed != ./bin/qv_cli ]]; then
  echo "FAIL: expected exactly ./bin/qv_cli, installed:"
  printf '%s\n' "$installed"
  exit 1
fi
[[ -x $prefix/bin/qv_cli ]] || { echo "FAIL: bin/qv_cli is not executable"; exit 1; }
