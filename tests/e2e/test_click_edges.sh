# What is drawn is what reacts, in a 1280 x 720 window: on each of the main
# menu's six button pills a click on its left end, its right end, its top
# row and its bottom row opens the button's screen, and a click 3 pixels
# outside each of them does nothing; the same for the quit confirmation's
# round NO mark. The pills and the mark are found in the screen's pixels
# (click_edges.py), not taken from the game's layout.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"

e2e_start_xvfb 1600 900
e2e_make_game_dir
e2e_write_prefs 1 1 0   # windowed 1280 x 720, no music
e2e_start_game
WID=$(e2e_game_window)
e2e_focus "$WID"
e2e_geometry "$WID"
[ "${WIN_W}x$WIN_H" = 1280x720 ] || e2e_fail "the window is ${WIN_W}x$WIN_H"

timeout 240 python3 "$(dirname "$0")/click_edges.py" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" \
  >"$E2E_OUT/clicks.txt" 2>&1 || {
  cat "$E2E_OUT/clicks.txt" >&2
  e2e_fail "the clicks did not do what the drawing promises"
}
cat "$E2E_OUT/clicks.txt" >&2
e2e_screenshot quit-confirm >/dev/null
e2e_key Escape   # NO: back to the main menu
sleep 1
e2e_quit_by_escape 30
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
e2e_pass
