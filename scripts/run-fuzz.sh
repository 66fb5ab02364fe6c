#!/usr/bin/env bash
# Builds every libFuzzer target (tests/fuzz/fuzz_*.cpp) with clang in
# build-fuzz and runs each for SECONDS (default 60) on a copy of its seed
# corpus in a temporary folder; the repository is never written to.
# Crash inputs are kept in build-fuzz/artifacts/. Fails when a target fails.
# With --build-only it builds the targets and runs nothing.
set -euo pipefail
seconds=${1:-60}
build_only=0
[ "$seconds" != --build-only ] || build_only=1
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
jobs=${FUZZ_BUILD_JOBS:-2}

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DORLIMEN_FUZZ=ON -DORLIMEN_TESTS=OFF -DORLIMEN_BENCH=OFF -DORLIMEN_ASSETS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

targets=()
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
[ "$build_only" = 0 ] || exit 0

work=$(mktemp -d "${TMPDIR:-/tmp}/orlimen-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$build/artifacts"

failed=()
for target in "${targets[@]}"; do
  corpus=$work/$target
  mkdir -p "$corpus"
  if [ -d "$root/tests/fuzz/corpus/$target" ]; then
    cp -R "$root/tests/fuzz/corpus/$target/." "$corpus/"
  fi
  echo "== $target for ${seconds}s"
  if ! (cd "$work" && "$build/bin/$target" -max_total_time="$seconds" -timeout=10 \
          -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$build/artifacts/$target-" "$corpus" 2>"$work/$target.log"); then
    tail -n 60 "$work/$target.log"
    failed+=("$target")
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|Done)' "$work/$target.log" || true
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets failed: ${failed[*]} (inputs in $build/artifacts)"
  exit 1
fi
echo "all fuzz targets ran clean"
