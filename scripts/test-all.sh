#!/usr/bin/env bash
# Every test of the project, in stages: unit and headless tests, the install
# checks and the random-input soak; the end-to-end tests under Xvfb, while
# the sanitizer and fuzz builds run alongside at the lowest priority (the
# end-to-end tests spend much of their time waiting for frames at the game's
# pace, and the builds take that idle time); then the headless tests and the
# soak built with address and undefined-behaviour sanitizers; the headless
# tests and a real start-up into a level built with the thread sanitizer;
# and the fuzz targets for a bounded time. Expects ./dev to have built
# build/.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)
fuzz_seconds=${ORLIMEN_FUZZ_SECONDS:-30}
asan_soak_frames=${ORLIMEN_ASAN_SOAK_FRAMES:-200000}
status=0

stage() { printf '\n== %s (%s)\n' "$1" "$(date +%H:%M:%S)"; }

# The sanitizer build: -O1 with line tables only, the sanitizers find the
# same faults and report them with file and line, and the build takes half
# the time of -O2 -g.
build_asan() {
  cmake -S . -B build-asan -G Ninja -DORLIMEN_SANITIZE=ON -DORLIMEN_ASSETS=OFF -DORLIMEN_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DORLIMEN_SOAK_FRAMES="$asan_soak_frames" >/dev/null
  cmake --build build-asan -j "$jobs" --target orlimen_tests play_soak
}

# The thread sanitizer build, -O1 as above: the tests and the program.
build_tsan() {
  cmake -S . -B build-tsan -G Ninja -DORLIMEN_TSAN=ON -DORLIMEN_ASSETS=OFF -DORLIMEN_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
    -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" >/dev/null
  cmake --build build-tsan -j "$jobs" --target orlimen_tests Orlimen
}

# The builds that the later stages need, one after the other.
side_builds() {
  build_asan && build_tsan && bash scripts/run-fuzz.sh --build-only
}

# The thread sanitizer maps its shadow memory where a randomised layout
# with more address bits may already have put something: its programs run
# with the layout fixed (children inherit that).
fixed_layout() { setarch "$(uname -m)" -R "$@"; }

stage "unit and headless tests, install checks, soak"
ctest --test-dir build --output-on-failure -j "$jobs" -LE e2e || status=1

stage "end-to-end tests (sanitizer and fuzz builds alongside)"
side_log=$(mktemp "${TMPDIR:-/tmp}/orlimen-side-builds.XXXXXX")
(renice -n 19 -p "$BASHPID" >/dev/null && side_builds) >"$side_log" 2>&1 &
side=$!
ctest --test-dir build --output-on-failure -L e2e || status=1
stage "waiting for the sanitizer and fuzz builds"
if ! wait "$side"; then
  tail -n 80 "$side_log"
  echo "the sanitizer or fuzz build failed"
  exit 1
fi
rm -f "$side_log"

stage "headless tests and soak under sanitizers"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One process for all the headless tests: a sanitizer start per test would
# cost more than the tests.
(cd build-asan && ./bin/orlimen_tests --gtest_brief=1) || status=1
ctest --test-dir build-asan --output-on-failure -L soak || status=1
unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS

stage "headless tests and a start-up into a level under the thread sanitizer"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=$root/tests/sanitizer/tsan.supp
# The platform's own suites (pictures decoded and packed on the workers,
# fonts, frames, sound) and a few whole runs: a start-up, a rising board,
# every main-menu choice, the bot through the first levels, the failures and
# the lost display. Under the sanitizer a start-up takes ten seconds; the
# other suites repeat the same threads' work through more start-ups.
tsan_suites='Pixel*:Pictures*:Residency*:WorkQueue*:Platform*:Headless*:RecordedFrames*'
tsan_suites+=':Startup.TheSplash*:StillFrames.TheRisingBoard*:MainMenu.*'
tsan_suites+=':PlayBot.APoorPlayer*:LastResort*:LostDisplay*'
(cd build-tsan && fixed_layout ./bin/orlimen_tests --gtest_brief=1 --gtest_filter="$tsan_suites") ||
  status=1
ln -sf "$root/build/bin/Orlimen.data" "$root/build/bin/Orlimen.languages" build-tsan/bin/
fixed_layout bash tests/e2e/tsan_start.sh build-tsan/bin build-tsan/e2e-out || status=1
unset TSAN_OPTIONS

stage "fuzz targets, ${fuzz_seconds}s each"
bash scripts/run-fuzz.sh "$fuzz_seconds" || status=1

stage "done"
exit $status
