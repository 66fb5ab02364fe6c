# Playing without a mouse, on the real X server: windowed at 1024 x 576 on a
# 1280 x 800 desktop. The level select is first reached with the mouse, then,
# with the pointer parked outside the window, with the keys alone: the two
# pictures differ only where the focus marker and the pointer are. Then keys
# alone go on into level 1, select three tiles one after another, open the
# in-game menu, leave by QUIT and YES for the main menu and quit.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1280 800
e2e_make_game_dir
e2e_write_prefs 1 0 0  # windowed, 1024 x 576, music off
e2e_start_game
window=$(e2e_game_window 120)
e2e_geometry "$window"
e2e_log "window at $WIN_X,$WIN_Y, ${WIN_W}x$WIN_H"

picture() { python3 "$(dirname "$0")/keys_picture.py" "$@"; }
box() { picture where 1024 576 "$1"; }
read -r l1x1 l1y1 l1x2 l1y2 < <(box level1)

# Screenshots (a second apart: their names carry the second) until the check
# named, given the screenshot, holds; the last one is OUT/NAME.png.
shot_until() {
  local seconds=$1 name=$2 deadline=$((SECONDS + $1)) shot
  shift 2
  while :; do
    sleep 1.05
    shot=$(e2e_screenshot "$name")
    "$@" "$shot" && return 0
    [ $SECONDS -lt $deadline ] || e2e_fail "$name: not seen within $seconds s"
  done
}
# One key at a time, each in a frame of its own.
keys() {
  local key
  for key in "$@"; do
    e2e_key "$key"
    sleep 0.25
  done
}
start_lit() { picture lit "$1" $(box start) >/dev/null; }
resume_lit() { picture lit "$1" $(box resume) >/dev/null; }
level1_focused() { picture focus "$1" $l1x1 $l1y1 $l1x2 $l1y2 >/dev/null; }
focus_anywhere() { picture focus "$1" 0 0 1023 575 >/dev/null; }
# The picture has not changed since the last one (the panel rests).
same_as_before() {
  local differing=-1
  [ -f "$E2E_TMP/previous.png" ] &&
    differing=$(/usr/bin/compare -metric AE "$E2E_TMP/previous.png" "$1" null: 2>&1 || true)
  cp "$1" "$E2E_TMP/previous.png"
  [ "$differing" = 0 ]
}

# With the mouse: START lit under the pointer, clicked, then the pointer on
# level 1 while the panel rests.
read -r sx1 sy1 sx2 sy2 < <(box start)
timeout 10 xdotool mousemove $((WIN_X + (sx1 + sx2) / 2)) $((WIN_Y + (sy1 + sy2) / 2))
shot_until 120 mouse-main-menu start_lit
timeout 10 xdotool click 1  # the pointer is on START already
timeout 10 xdotool mousemove $((WIN_X + (l1x1 + l1x2) / 2)) $((WIN_Y + (l1y1 + l1y2) / 2))
level_select_at_rest() { ! start_lit "$1" && same_as_before "$1"; }
shot_until 30 mouse-level-select level_select_at_rest
keys Escape

# Keys alone from here: the pointer waits in the desktop's corner, outside
# the window, which keeps the keyboard (without a window manager the focus
# stays where it was put).
timeout 10 xdotool mousemove 0 0
e2e_focus "$window"
# Up shows the focus and takes it up to START.
sleep 1.05
while ! start_lit "$(e2e_screenshot keys-main-menu)"; do
  keys Up
  sleep 1.05
  [ $SECONDS -lt 180 ] || e2e_fail "START was never lit by the keys"
done
keys Return
shot_until 30 keys-level-select level1_focused
# The pointer sat on level 1 in the mouse's picture, the marker frames it
# in the keys' one: nothing else differs.
px=$(((l1x1 + l1x2) / 2)) py=$(((l1y1 + l1y2) / 2))
picture alike "$E2E_OUT/mouse-level-select.png" "$E2E_OUT/keys-level-select.png" \
  $((l1x1 - 2)) $((l1y1 - 2)) $((px + 44)) $((py + 48)) >"$E2E_TMP/alike" ||
  e2e_fail "the level select by keys and by mouse: $(cat "$E2E_TMP/alike")"

# Level 1: six columns of tiles 64 pixels wide, the board rising from below.
tile=$(((1024 / 15) / 8 * 8))
left=$((1024 / 2 - 3 * tile))
# The board's top edge, read down the last column, which no key selects.
board_top() { picture board-top "$1" $((left + 5 * tile + tile / 2)) >"$E2E_TMP/top"; }
top_row_seen() { board_top "$1" && [ "$(cat "$E2E_TMP/top")" -le $((576 - tile - 8)) ]; }
# The tile in column C of the top row: its box.
cell() { echo $((left + $1 * tile)) "$top" $((left + $1 * tile + tile - 1)) $((top + tile - 1)); }

keys Return
shot_until 60 keys-board top_row_seen
top=$(cat "$E2E_TMP/top")
# Up and up: the focus goes to the top row, in the middle column (the
# third), and stays on that tile while the board rises.
keys Up Up Up Up Up Up
# Three tiles, the third of another picture when the first two are alike:
# three alike would be collected and leave nothing selected.
third=Right last=4
if picture same-tile "$E2E_OUT/keys-board.png" $(cell 2) "$tile" &&
  picture same-tile "$E2E_OUT/keys-board.png" $(cell 2) $((2 * tile)); then
  third="Left Left" last=1
fi
keys Return Right Return $third Return
sleep 1.05
shot=$(e2e_screenshot keys-three-selected)
board_top "$shot" || e2e_fail "no board in keys-three-selected"
top=$(cat "$E2E_TMP/top")
picture selected "$shot" $(cell $last) ||
  e2e_fail "the third tile (column $((last + 1)) of the top row) is not selected"
keys Escape
shot_until 30 keys-in-game-menu resume_lit
keys Down Down Return
shot_until 30 keys-in-game-quit focus_anywhere
keys Return
shot_until 30 keys-back-in-main-menu start_lit
keys Escape
e2e_wait_game_exit 30
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
e2e_pass
