#!/usr/bin/env bash
# Runs every measurement of docs/PERFORMANCE.md on this machine, side by side:
#   bash bench/run-all.sh [BUILD_DIR]
# Needs a built tree (./dev build). Quiet machines give steadier figures.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
bin=$build/bin
out=$(mktemp -d "${TMPDIR:-/tmp}/orlimen-bench.XXXXXX")
trap 'rm -rf "$out"' EXIT

echo "== machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"

echo "== BriefLZ decoding against memcpy of the same bytes, and the compressor"
"$bin/orlimen_bench" --benchmark_counters_tabular=true

echo "== busiest frame (HARD board): bare GLX against the game's platform, same run"
Xvfb -displayfd 3 -screen 0 1920x1080x24 +extension GLX -nolisten tcp -noreset 3>"$out/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 200); do [ -s "$out/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$out/display")"
for size in 1280x720 1920x1080; do
  echo "-- $size"
  timeout 300 "$bin/glx_quads" --size "$size" --frames 300
  timeout 300 "$bin/glx_quads" --platform --size "$size" --frames 300
done
kill "$xvfb"; wait "$xvfb" 2>/dev/null || true

echo "== the game: start-up to mapped window, frames per second, peak memory"
bash "$root/tests/e2e/measure_desktop.sh" "$bin" "$out/desktop" 1920x1080

echo "== the game beside GNOME Mahjongg: start-up, peak memory, CPU resting and playing"
bash "$root/bench/game_and_peer.sh" "$bin"
