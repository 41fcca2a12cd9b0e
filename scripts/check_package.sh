#!/usr/bin/env bash
# Checks what Gorvane ships, from a built tree (build/ or $GORVANE_BUILD_DIR):
# cpack makes the Debian package and lintian finds no error in it (the
# warnings and notes that stay are listed in the README), and after
# `cmake --install` to a prefix both manual pages read with man.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GORVANE_BUILD_DIR:-$root/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

log=$work/log
if ! (cd "$build" && cpack -G DEB -B "$work/package") >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
debs=("$work"/package/gorvane_*.deb)
echo "check_package: lintian ${debs[0]##*/}"
# Its own notice about running as root is no finding.
lintian --fail-on error "${debs[0]}" 2> >(grep -v 'running with root privileges' >&2)

if ! cmake --install "$build" --prefix "$work/prefix" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
for program in gorvane gorvane-cli; do
  page=$(MANPATH="$work/prefix/share/man" MANWIDTH=80 man -P cat "$program" 2>&1) || {
    echo "check_package: man $program failed after the install: $page" >&2
    exit 1
  }
  grep -q "^NAME" <<<"$page" || { echo "check_package: man $program shows no NAME section" >&2; exit 1; }
done
echo "check_package: the package passes lintian; man gorvane and man gorvane-cli read after the install"
