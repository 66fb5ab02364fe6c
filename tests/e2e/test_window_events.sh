# The game window under a window manager (openbox): the windowed game can be
# minimised (its music pauses) and restored (the music goes on) and is not
# resizable; the borderless game minimises itself when it loses the focus;
# the close button ends the game normally.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
command -v xev >/dev/null || e2e_fail "xev (x11-utils) is not installed"
e2e_start_xvfb 1366 768
e2e_start_openbox
e2e_make_game_dir
E2E_AUDIO_FILE="$E2E_TMP/sound.raw"

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state/ { print $3 }'; }

# ---- windowed
e2e_write_prefs 1 0
e2e_start_game
window=$(e2e_game_window 120)
timeout 10 xdotool windowactivate --sync "$window" || e2e_fail "could not activate the window"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions == *_NET_WM_ACTION_CLOSE* ]] ||
  e2e_fail "the window cannot be minimised and closed: $actions"
[[ $actions != *_NET_WM_ACTION_MAXIMIZE* && $actions != *_NET_WM_ACTION_RESIZE* ]] ||
  e2e_fail "the window can be resized or maximised: $actions"
frame=$(xprop -id "$window" _NET_FRAME_EXTENTS)
[[ $frame != *"= 0, 0, 0, 0"* ]] || e2e_fail "the window has no border: $frame"

level=$(e2e_listen_for_music 30)
e2e_is_loud "$level" || e2e_fail "no menu music (loudest $level)"
timeout 10 xdotool windowminimize --sync "$window" || e2e_fail "could not minimise"
sleep 1
level=$(e2e_listen 1)
e2e_is_silent "$level" || e2e_fail "the music goes on while minimised (loudest $level)"
timeout 10 xdotool windowactivate --sync "$window" || e2e_fail "could not restore"
sleep 1
level=$(e2e_listen 2)
e2e_is_loud "$level" || e2e_fail "the music did not resume (loudest $level)"
e2e_log "windowed: minimise pauses the music, restore resumes it"

# The window manager closes the focused window on Alt+F4; under load the
# focus can still be on its way back after the restore, so ask again until
# the game has ended.
deadline=$((SECONDS + 60))
while [ ! -s "$E2E_STATUS_FILE" ] && [ $SECONDS -lt $deadline ]; do
  timeout 10 xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  e2e_key alt+F4 >/dev/null 2>&1 || true
  e2e_until 5 test -s "$E2E_STATUS_FILE" || true
done
e2e_wait_game_exit 10
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "close button: exit status $E2E_GAME_STATUS"
[ -s "${E2E_SAVE}Orlimen.prefs" ] || e2e_fail "close button: preferences not written"
e2e_log "windowed: the close button ends the game normally"

# ---- borderless
rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
e2e_write_prefs 2 1
rm -f "$E2E_AUDIO_FILE"
e2e_start_game
window=$(e2e_game_window 120)
timeout 10 xdotool windowactivate --sync "$window" || e2e_fail "could not activate the window"
level=$(e2e_listen_for_music 30)
e2e_is_loud "$level" || e2e_fail "borderless: no menu music (loudest $level)"

xev -geometry 200x100+10+10 -name other-window >/dev/null 2>&1 &
E2E_PIDS+=($!)
other=$(e2e_find_window '^other-window$' 20)
timeout 10 xdotool windowactivate --sync "$other" || e2e_fail "could not activate another window"
e2e_until 20 bash -c '[ "$(xprop -id "$1" WM_STATE 2>/dev/null | awk "/window state/ { print \$3 }")" = Iconic ]' _ "$window" ||
  e2e_fail "borderless: losing the focus did not minimise the window (state $(wm_state "$window"))"
sleep 1
level=$(e2e_listen 1)
e2e_is_silent "$level" || e2e_fail "borderless: the music goes on (loudest $level)"
timeout 10 xdotool windowactivate --sync "$window" || e2e_fail "could not bring the game back"
sleep 1
level=$(e2e_listen 2)
e2e_is_loud "$level" || e2e_fail "borderless: the music did not resume (loudest $level)"
e2e_log "borderless: losing the focus minimises and pauses, coming back resumes"

e2e_quit_by_escape 180
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
e2e_pass
