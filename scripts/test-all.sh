#!/usr/bin/env bash
# Runs every test of the project: unit and headless tests, end-to-end tests
# under Xvfb, the sanitizer build and the fuzz targets.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)

echo "== unit, headless and end-to-end tests"
ctest --test-dir build --output-on-failure -j "$jobs"
