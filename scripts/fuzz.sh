#!/usr/bin/env bash
# The sanitizer build and its fuzzing: clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (every report fatal, assertions on) builds the
# core libraries, gorvane-cli and the libFuzzer targets in build-fuzz/; each
# target then runs SECONDS (default 60) from its seeds in the shared material,
# two at a time. Any report fails the run; the input that caused it is left in
# build-fuzz/fuzz-runs/TARGET/.
#
# With --tests (what CI runs) the quick core and command-line tests run first
# on the same build: the library suites without their long soundness sweeps,
# and gorvane-cli's library, ruling and pbrain input tests (not the others:
# their searches run against clocks set for a Release build); a sanitizer
# report anywhere in them fails the run, whatever the test made of the exit.
#
#   scripts/fuzz.sh [--tests] [SECONDS] [TARGET...]     e.g. scripts/fuzz.sh 3600 pbrain settings_file
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${GORVANE_FUZZ_BUILD_DIR:-$root/build-fuzz}
shared=${GORVANE_SHARED_DIR:-$root/../shared}
with_tests=0
if [ "${1:-}" = --tests ]; then
  with_tests=1
  shift
fi
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
((${#targets[@]})) || targets=(lib_reader text_codes settings_file pbrain board_reader pos_reader sgf_reader orc_reader
                                zjr_reader)

command -v clang++ >/dev/null || { echo "fuzz: clang++ is missing (scripts/setup.sh installs it)" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DGORVANE_FUZZ=ON -DGORVANE_BENCH=OFF \
     -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
     -DGORVANE_SHARED_DIR="$shared" >"$log" 2>&1; then
  cat "$log" >&2
  exit 1
fi
suites=(engine_tests library_tests search_tests automation_tests)
((with_tests)) || suites=()
cmake --build "$build" --target gorvane-cli "${targets[@]/#/fuzz_}" "${suites[@]}"

# The tests' reports go to files, so that none is lost in a test that
# expects a failure or reads the program's standard error.
run_tests() {
  local reports="$build/sanitizer-reports" failed=0
  rm -rf "$reports"
  mkdir -p "$reports"
  export ASAN_OPTIONS="log_path=$reports/report" UBSAN_OPTIONS="log_path=$reports/report:print_stacktrace=1"
  for suite in "${suites[@]}"; do
    (cd "$build/tests" && "./$suite" --gtest_filter='-*Soundness*' --gtest_brief=1) || failed=1
  done
  ctest --test-dir "$build" --output-on-failure -j2 \
    -R '^cli\.(library|library_edit|forbidden_explained|pbrain_input)$' || failed=1
  unset ASAN_OPTIONS UBSAN_OPTIONS
  if compgen -G "$reports/report.*" >/dev/null; then
    echo "sanitizer: reports in the tests:" >&2
    cat "$reports"/report.* >&2
    failed=1
  fi
  return $failed
}
if ((with_tests)); then
  run_tests || { echo "sanitizer: the tests failed" >&2; exit 1; }
fi

# Seeds: the shared records (any bytes, for the screen reader), and the
# project's own protocol scripts and settings file.
seeds() {
  case $1 in
    pbrain) echo "$root/fuzz/seeds/pbrain" ;;
    settings_file) echo "$root/fuzz/seeds/settings" ;;
    *) echo "$shared/corpus" ;;
  esac
}

run_target() {
  local target=$1 work="$build/fuzz-runs/$1"
  mkdir -p "$work/corpus"
  # shellcheck disable=SC2046
  if (cd "$work" && "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 \
        -print_final_stats=1 corpus $(seeds "$target") >log 2>&1); then
    echo "fuzz: $target: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz: $target: FINDING (see $work/log and the crash- file beside it)" >&2
    tail -40 "$work/log" >&2
    return 1
  fi
}

failed=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for target in "${targets[@]:i:2}"; do
    run_target "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
done

exit $failed
