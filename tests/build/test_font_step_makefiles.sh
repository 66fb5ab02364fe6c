#!/usr/bin/env bash
# The plain `cmake -S . -B build && cmake --build build` uses the Unix
# Makefiles generator, which, unlike Ninja, does not make the folders of a
# custom rule's outputs. Configures a scratch build with it and builds the
# data pack's font step, the rule that once wrote into a missing folder.
#
# Usage: test_font_step_makefiles.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: $0 SOURCE_DIR SCRATCH_DIR" >&2; exit 2; }
source_dir=$1 scratch=$2
rm -rf "$scratch"
cmake -S "$source_dir" -B "$scratch" -G "Unix Makefiles" -DORLIMEN_TESTS=OFF -DORLIMEN_BENCH=OFF \
  >"$scratch.configure.txt" 2>&1 || { cat "$scratch.configure.txt" >&2; exit 1; }
cmake --build "$scratch" --target gamedata-font
font="$scratch/assets/font/Baloo-Regular.ttf"
[ -s "$font" ] || { echo "the font step made no $font" >&2; exit 1; }
cmp "$font" "$source_dir/third_party/fonts/Baloo-Regular.ttf"
rm -rf "$scratch" "$scratch.configure.txt"
echo "the font step builds with Unix Makefiles"
