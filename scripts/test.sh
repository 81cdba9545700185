#!/usr/bin/env bash
# Builds the agent, its tests and benchmarks with AddressSanitizer and
# UndefinedBehaviorSanitizer; builds the fuzz targets, replays their
# regression inputs and fuzzes each for a short while from its seed corpus
# (scripts/fuzz.sh); then runs the whole test suite once, so that the test
# summary closes the output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
build="$root/build-test"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DKORVANE_SANITIZE=ON
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
bash "$root/scripts/fuzz.sh" 20
ctest --test-dir "$build" -j "$jobs" --output-on-failure
