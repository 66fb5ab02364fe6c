#!/usr/bin/env bash
# Every test of the project, in stages: unit and headless tests, the
# end-to-end tests under Xvfb, the install checks and the random-input soak;
# then the headless tests and the soak built with address and undefined-
# behaviour sanitizers; then the fuzz targets for a bounded time. Expects
# ./dev to have built build/.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${ORLIMEN_FUZZ_SECONDS:-30}
asan_soak_frames=${ORLIMEN_ASAN_SOAK_FRAMES:-200000}
status=0

stage() { printf '\n== %s (%s)\n' "$1" "$(date +%H:%M:%S)"; }

stage "unit, headless, end-to-end, install and soak tests"
ctest --test-dir build --output-on-failure -j "$jobs" || status=1

stage "sanitizer build (address, undefined behaviour)"
# -O1 with line tables only: the sanitizers find the same faults and report
# them with file and line, and the build takes half the time of -O2 -g.
cmake -S . -B build-asan -G Ninja -DORLIMEN_SANITIZE=ON -DORLIMEN_ASSETS=OFF -DORLIMEN_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DORLIMEN_SOAK_FRAMES="$asan_soak_frames" >/dev/null
cmake --build build-asan -j "$jobs" --target orlimen_tests play_soak

stage "headless tests and soak under sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One process for all the headless tests: a sanitizer start per test would
# cost more than the tests.
(cd build-asan && ./bin/orlimen_tests --gtest_brief=1) || status=1
ctest --test-dir build-asan --output-on-failure -L soak || status=1
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

stage "fuzz targets, ${fuzz_seconds}s each"
bash scripts/run-fuzz.sh "$fuzz_seconds" || status=1

stage "done"
exit $status
