# Save folders the game cannot use: a home the player may not enter (the
# game run by another user who keeps this HOME), a loop of links at
# .Kelvaro, and .Kelvaro/Orlimen being a file. Each time the game starts
# with its defaults (full screen), shows no message, and Escape ends it
# normally with status 0; what stood in the way is left as it was.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1024 768
e2e_make_game_dir_for_others

# CASE: one start, quit from the main menu.
check_normal_run() {
  local case=$1 window
  e2e_start_game
  window=$(e2e_game_window 120)
  e2e_geometry "$window"
  [ "$WIN_W x $WIN_H" = "1024 x 768" ] || e2e_fail "$case: a window of $WIN_W x $WIN_H, not the full screen"
  e2e_focus "$window"
  [ -z "$(xdotool search --onlyvisible --name '^Orlimen::' 2>/dev/null)" ] || e2e_fail "$case: a message box"
  e2e_quit_by_escape 180
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"
  ! grep -q 'terminate' "$E2E_OUT/game.err" || e2e_fail "$case: $(grep -m1 terminate "$E2E_OUT/game.err")"
  e2e_log "$case: defaults, no message, status 0"
}

# ---- a home the player may not enter
chmod 700 "$E2E_HOME"
E2E_RUN_AS=nobody check_normal_run "home not enterable"
chmod 755 "$E2E_HOME"
[ -z "$(ls -A "$E2E_HOME")" ] || e2e_fail "home not enterable: $(ls -A "$E2E_HOME") appeared in it"

# ---- a loop of links
ln -s .Kelvaro "$E2E_HOME/.Kelvaro"
check_normal_run "loop at .Kelvaro"
[ "$(readlink "$E2E_HOME/.Kelvaro")" = .Kelvaro ] || e2e_fail "loop at .Kelvaro: the link changed"
rm "$E2E_HOME/.Kelvaro"

# ---- a file where the folder belongs
mkdir -p "$E2E_HOME/.Kelvaro"
echo x >"$E2E_HOME/.Kelvaro/Orlimen"
check_normal_run "Orlimen is a file"
[ "$(cat "$E2E_HOME/.Kelvaro/Orlimen")" = x ] || e2e_fail "Orlimen is a file: the file changed"
e2e_pass
