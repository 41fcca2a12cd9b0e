#!/usr/bin/env bash
# Sets Gorvane up and starts it with the arguments given.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh" >&2
exec "${GORVANE_BUILD_DIR:-$root/build}/app/gorvane" "$@"
