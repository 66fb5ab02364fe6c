# A tour of a level, replayed frame by frame with fixed shuffles, full
# screen on a 1366 x 768 desktop: the get-ready panel, the in-game menu, two
# tiles selected, a collected triple with the tiles above it falling and a
# tile of the next triple selected, the level-finished panel after the time
# ran out and the game-complete panel (every other level already has a star).
#
# A first run of level 1 shows its board; the tiles are told apart by their
# pictures and a later run collects three triples, one star's worth.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tour_run.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_make_game_dir

# Level 1 at W x H until the board's top edge is at TOP, the whole board in
# sight, the pointer away from it; the in-game menu on the way.
level_start() {
  echo "screen $1 $2"
  cat <<EOF
wait 240
click main 1
wait 60
click level 0 0
playing
wait 45
shot get-ready
wait 300
key Escape
wait 30
move ingame 1
wait 3
shot ingame-menu
click ingame 1
still 60
wait 30
until-board $3
move 10 10
EOF
}

# The first run on a small screen: its board rises sooner and frames cost
# less. The shuffles do not depend on the screen.
e2e_start_xvfb 1024 576
e2e_write_prefs 0 1
{
  level_start 1024 576 172
  cat <<'EOF'
shot board
EOF
  tour_leave_level
} | tour_run board 120
tour_expect_size board-board 1024x576
read -r _ board_y < <(grep '^board ' "$E2E_TMP/board.shots")
plan=$(python3 "$(dirname "$0")/tour_board.py" "$E2E_OUT/board-board.png" "$board_y" 6 6 3 2>"$E2E_OUT/board.txt") ||
  e2e_fail "the board of level 1 could not be read: $(cat "$E2E_OUT/board.txt")"
e2e_log "level 1 with seed ${TOUR_SEED:-1}: $(tr '\n' ' ' <"$E2E_OUT/board.txt")"

# Every level but the first has a star and the game-complete panel was never
# shown: a star on level 1 completes the game.
rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
e2e_start_xvfb 1366 768
e2e_write_prefs 0 1
tour_write_scores 0,0 $(for _ in $(seq 24); do printf '1,0 '; done)
{
  level_start 1366 768 220
  echo "$plan"
  cat <<'EOF'
wait 30
move finished 3
wait 5
shot level-finished
click finished 3
wait 100
shot game-complete
key Escape
wait 60
key Escape
EOF
} | tour_run level 170
for name in get-ready ingame-menu selection fall level-finished game-complete; do
  tour_expect_size "level-$name" 1366x768
done
[ "$(head -n1 "${E2E_SAVE}Orlimen.scores")" = 1 ] ||
  e2e_fail "level 1 did not earn one star: $(head -n2 "${E2E_SAVE}Orlimen.scores" | tr '\n' ' ')"
[ "$(sed -n 4p "${E2E_SAVE}Orlimen.scores")" = 0 ] || e2e_fail "level 2 is locked after the tour"
grep -qx 'Completed = 1' "${E2E_SAVE}Orlimen.prefs" || e2e_fail "the game-complete panel was not marked as shown"
e2e_pass
