#!/usr/bin/env bash
# Every test of the project, in stages: unit and headless tests, the
# end-to-end tests under Xvfb, the install checks, the random-input soak, the
# same tests built with address and undefined-behaviour sanitizers, and the
# fuzz targets for a bounded time. Expects ./dev to have built build/.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${ORLIMEN_FUZZ_SECONDS:-30}
soak_frames=${ORLIMEN_SOAK_FRAMES:-200000}
status=0

stage() { printf '\n== %s (%s)\n' "$1" "$(date +%H:%M:%S)"; }

stage "unit, headless, end-to-end, install and soak tests"
ORLIMEN_SOAK_FRAMES=$soak_frames ctest --test-dir build --output-on-failure -j "$jobs" || status=1

stage "sanitizer build (address, undefined behaviour)"
cmake -S . -B build-asan -G Ninja -DORLIMEN_SANITIZE=ON -DORLIMEN_ASSETS=OFF -DORLIMEN_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-asan -j "$jobs"
stage "unit and headless tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
ORLIMEN_SOAK_FRAMES=$soak_frames \
  ctest --test-dir build-asan --output-on-failure -j "$jobs" -L 'unit|soak' || status=1

stage "fuzz targets, ${fuzz_seconds}s each"
bash scripts/run-fuzz.sh "$fuzz_seconds" || status=1

stage "done"
exit $status
