# "/LOG" is the game's only parameter: options that GTK would take for its
# own (another display, modules, fatal warnings, another window class) do
# nothing. The window opens on the display of the environment.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
# A second server, which the window must not go to.
e2e_start_xvfb 1024 768
other=$DISPLAY
e2e_start_xvfb 1280 720
e2e_make_game_dir

e2e_write_prefs 1 0
e2e_start_game "--display=$other" --class=Elsewhere --name=elsewhere --gtk-module=no-such-module \
  --g-fatal-warnings
window=$(e2e_game_window 120)
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = 'WM_CLASS(STRING) = "Orlimen", "Orlimen"' ] || e2e_fail "window class: $class"
[ -z "$(DISPLAY=$other xdotool search --name '^Orlimen' 2>/dev/null)" ] ||
  e2e_fail "a window of the game is on the other display"
e2e_focus "$window"
e2e_quit_by_escape 120
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
grep -qxF "$(printf 'Opening screen (Windowed):\t\tOK')" "$E2E_OUT/game.log" ||
  e2e_fail "no 'Opening screen (Windowed): OK' in the log"
e2e_log "GTK's options were ignored; the window opened on $DISPLAY with the game's class"
e2e_pass
