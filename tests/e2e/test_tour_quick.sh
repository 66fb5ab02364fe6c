# A tour of a quick game on EASY, full screen on a 1366 x 768 desktop,
# replayed frame by frame with fixed shuffles: the get-ready panel and, when
# the time has run out, the quick-game-finished panel with RETRY under the
# pointer; then MENU by Escape and Escape on the main menu.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tour_run.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_make_game_dir
e2e_start_xvfb 1366 768
e2e_write_prefs 0 1
tour_run quick 150 <<'EOF'
screen 1366 768
wait 240
click main 2
wait 60
click quick 1
playing
wait 45
shot get-ready
until-timeup 0
wait 30
move quickfinished 1
wait 5
shot quick-finished
key Escape
wait 60
key Escape
EOF
for name in get-ready quick-finished; do
  tour_expect_size "quick-$name" 1366x768
done
# RETRY is highlighted: its label is red, MENU's brown.
read -r rx ry < <(python3 -c "import sys; sys.path.insert(0, '$(dirname "$0")'); from tour_recording import Layout; print(*Layout(1366, 768).result(1, [900, 1060]))")
read -r mx my < <(python3 -c "import sys; sys.path.insert(0, '$(dirname "$0")'); from tour_recording import Layout; print(*Layout(1366, 768).result(2, [900, 1060]))")
retry=$(tour_mean quick-quick-finished $((rx - 60)) $((ry - 8)) 40 16)
menu=$(tour_mean quick-quick-finished $((mx - 60)) $((my - 8)) 40 16)
read -r r1 g1 _ <<<"$retry"
read -r r2 g2 _ <<<"$menu"
[ $((r1 - g1)) -gt $((r2 - g2)) ] || e2e_fail "RETRY under the pointer is not highlighted (RETRY $retry, MENU $menu)"
# No star for a quick game left alone: the scores stay as they were.
[ ! -e "${E2E_SAVE}Orlimen.scores" ] || [ "$(head -n1 "${E2E_SAVE}Orlimen.scores")" = 0 ] ||
  e2e_fail "a quick game changed the level scores"
e2e_pass
