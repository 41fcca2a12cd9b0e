#!/usr/bin/env bash
# Sets Gorvane up and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
ctest --test-dir "${GORVANE_BUILD_DIR:-$root/build}" --output-on-failure -j2
