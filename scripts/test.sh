#!/usr/bin/env bash
# Sets Gorvane up and runs the whole test suite.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
ctest --test-dir "${GORVANE_BUILD_DIR:-$root/build}" --output-on-failure -j2
# The Debian package: no lintian error; the manual pages after an install.
"$root/scripts/check_package.sh"
# The sanitizer build: the quick tests and a minute of fuzzing per reader under ASan and UBSan.
"$root/scripts/fuzz.sh" --tests 60
