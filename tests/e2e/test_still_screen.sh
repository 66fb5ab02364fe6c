# A still screen keeps its picture while the game draws nothing new: the
# main menu, replayed frame by frame full screen at 1920 x 1080, is
# photographed with F2 right after it came to rest and again seconds later
# (the same picture), and the X server's own picture of the screen is the
# same as the game's. A pointer move shows at once; a window that is
# unmapped and mapped again (its content lost) shows the picture again.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1920 1080
e2e_make_game_dir
e2e_write_prefs 0 1

script="$E2E_TMP/still.tour" recording="$E2E_TMP/still.rec" names="$E2E_TMP/still.shots"
cat >"$script" <<'EOF'
screen 1920 1080
# The splash, the intro and the menu's slide: at rest well before frame 300.
wait 300
move 40 40
wait 30
shot rest-first
wait 400
shot rest-later
move 1000 300
wait 100
shot pointer-moved
wait 900
key Escape
EOF
python3 "$(dirname "$0")/tour_recording.py" "$script" "$recording" "$names" >/dev/null ||
  e2e_fail "the tour script does not compile"

# The Nth screenshot (1, 2, ...) of the run, converted to OUT/NAME.png; with
# ROOT, the X server's picture of the screen is grabbed into OUT/ROOT.png as
# soon as the game took its own, before the slow conversions, so that the
# replay cannot move on before it.
wait_shot() {
  local n=$1 name=$2 root=${3:-} file
  e2e_until 120 bash -c '[ "$(ls -1 "$1" 2>/dev/null | grep -c "\.bmp$")" -ge "$2" ]' _ "$E2E_SAVE" "$n" ||
    e2e_fail "screenshot $n ($name) was not taken"
  [ -z "$root" ] || e2e_root_screenshot "$root" >/dev/null
  file=$(ls -1tr "$E2E_SAVE" | grep '\.bmp$' | sed -n "${n}p")
  e2e_until 10 bash -c 's1=$(stat -c %s "$1"); sleep 0.2; [ "$s1" = "$(stat -c %s "$1")" ]' _ "$E2E_SAVE$file" || true
  /usr/bin/convert "$E2E_SAVE$file" "$E2E_OUT/$name.png" || e2e_fail "could not convert $file"
}

# The number of pixels in which two pictures differ.
differing() { /usr/bin/compare -metric AE "$1" "$2" null: 2>&1 || true; }

same() {
  local diff
  diff=$(differing "$E2E_OUT/$1.png" "$E2E_OUT/$2.png")
  [ "$diff" = 0 ] || e2e_fail "$1 and $2 differ in $diff pixels"
}

export ORLIMEN_REPLAY="$recording" ORLIMEN_SEED=1
e2e_start_game
unset ORLIMEN_REPLAY ORLIMEN_SEED
window=$(e2e_game_window 120)

wait_shot 1 rest-first root-at-rest
same rest-first root-at-rest

wait_shot 2 rest-later
same rest-first rest-later

wait_shot 3 pointer-moved root-pointer-moved
[ "$(differing "$E2E_OUT/rest-later.png" "$E2E_OUT/pointer-moved.png")" != 0 ] ||
  e2e_fail "the pointer move did not change the picture"
same pointer-moved root-pointer-moved

# The server forgets the window's content when it is unmapped.
timeout 10 xdotool windowunmap --sync "$window" || e2e_fail "could not unmap the game window"
timeout 10 xdotool windowmap --sync "$window" || e2e_fail "could not map the game window"
e2e_until 10 bash -c '/usr/bin/import -window root "$1" 2>/dev/null &&
  [ "$(/usr/bin/compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]' _ \
  "$E2E_OUT/root-mapped-again.png" "$E2E_OUT/pointer-moved.png" ||
  e2e_fail "the window mapped again does not show the picture ($(differing "$E2E_OUT/root-mapped-again.png" "$E2E_OUT/pointer-moved.png") pixels differ)"

e2e_wait_game_exit 120
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
e2e_pass
