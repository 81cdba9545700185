#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/, replays every regression input
# of fuzz/regressions/<target>/, then fuzzes each target for the given number
# of seconds, starting from its seed corpus (written from tests/data and
# configuration/ by make_fuzz_seeds) and what earlier runs found.
#
#   scripts/fuzz.sh SECONDS [TARGET...]   targets: server_stream team_message configuration
#
# Environment: FUZZ_PARALLEL=1 runs the targets at the same time instead of
# one after the other; FUZZ_KEEP_GOING=1 keeps fuzzing after a finding (each
# input that breaks a target is kept); FUZZ_BUILD names another build folder;
# FUZZ_JOBS sets the build jobs (default: one per core).
# New inputs go to build-fuzz/fuzz-corpus/<target>/, inputs that break a
# target to build-fuzz/fuzz-findings/<target>/ (with the report on the
# screen and in build-fuzz/fuzz-logs/<target>.log). A finding, once fixed,
# is kept as a small file in fuzz/regressions/<target>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$#" -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS [server_stream|team_message|configuration ...]" >&2
  exit 2
fi
seconds="$1"
shift
targets=("$@")
[ "${#targets[@]}" -eq 0 ] && targets=(server_stream team_message configuration)
build="${FUZZ_BUILD:-$root/build-fuzz}"
bash "$root/scripts/install-deps.sh"
jobs="${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}"

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DKORVANE_FUZZ=ON -DKORVANE_TESTS=OFF \
  -DKORVANE_BENCHMARKS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" >/dev/null
cmake --build "$build" -j "$jobs"
"$build/fuzz/make_fuzz_seeds" "$build/fuzz-seeds"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"

# Longest input per target: a server stream may hold a frame longer than the
# agent accepts (64 KiB), to reach the path that skips it.
max_len() {
  case "$1" in
    server_stream) echo 81920 ;;
    team_message) echo 2048 ;;
    *) echo 32768 ;;
  esac
}

run_target() {
  local target="$1"
  local binary="$build/fuzz/fuzz_$target"
  local regressions="$root/fuzz/regressions/$target"
  local corpus="$build/fuzz-corpus/$target"
  local findings="$build/fuzz-findings/$target"
  local log="$build/fuzz-logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  if [ -d "$regressions" ] && [ -n "$(ls -A "$regressions")" ]; then
    echo "== $target: replaying $(ls "$regressions" | wc -l) regression inputs"
    "$binary" -rss_limit_mb=4096 -timeout=60 "$regressions"/* >"$log.replay" 2>&1 || {
      cat "$log.replay"
      echo "== $target: a regression input fails" >&2
      return 1
    }
  fi
  local dictionary=()
  [ -f "$root/fuzz/$target.dict" ] && dictionary=(-dict="$root/fuzz/$target.dict")
  local keep_going=()
  [ "${FUZZ_KEEP_GOING:-0}" = "1" ] && keep_going=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  echo "== $target: fuzzing for $seconds s"
  # The targets change their working folder while an input runs, so every
  # path handed to libFuzzer is absolute.
  "$binary" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=4096 -max_len="$(max_len "$target")" \
    -print_final_stats=1 "${dictionary[@]}" "${keep_going[@]}" -artifact_prefix="$findings/" "$corpus" "$build/fuzz-seeds/$target" >"$log" 2>&1 || {
    tail -n 60 "$log"
    echo "== $target: fuzzing found a fault; the input is in $findings/" >&2
    return 1
  }
  grep -E '^(stat::number_of_executed_units|Done)' "$log" | tr '\n' ' '
  echo
}

status=0
if [ "${FUZZ_PARALLEL:-0}" = "1" ]; then
  pids=()
  for target in "${targets[@]}"; do
    run_target "$target" &
    pids+=("$!")
  done
  for pid in "${pids[@]}"; do
    wait "$pid" || status=1
  done
else
  for target in "${targets[@]}"; do
    run_target "$target" || status=1
  done
fi
exit "$status"
