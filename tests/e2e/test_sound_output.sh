# The game's sound reaches the device: SDL's file driver records the mixed
# stream. The menu music plays from the start; M stops it (silence follows)
# and M again starts it anew; holding keypad minus turns it down.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
command -v sox >/dev/null || e2e_fail "sox is not installed"
e2e_start_xvfb 1366 768
e2e_make_game_dir
e2e_write_prefs 1 0   # a small window draws quickly
E2E_AUDIO_FILE="$E2E_TMP/sound.raw"
e2e_start_game
window=$(e2e_game_window 120)
e2e_focus "$window"

level=$(e2e_listen_for_music 30)
e2e_is_loud "$level" || e2e_fail "no menu music (loudest $level)"
e2e_log "menu music plays (loudest $level)"

e2e_key m
sleep 0.5
level=$(e2e_listen 1)
e2e_is_silent "$level" || e2e_fail "not silent after M (loudest $level)"
e2e_log "M: silence (loudest $level)"

e2e_key m
sleep 0.5
level=$(e2e_listen 2)
e2e_is_loud "$level" || e2e_fail "M again did not start the music (loudest $level)"
e2e_log "M again: music (loudest $level)"
before=$level

timeout 10 xdotool keydown KP_Subtract
sleep 1.5
timeout 10 xdotool keyup KP_Subtract
sleep 0.3
level=$(e2e_listen 2)
awk -v a="$level" -v b="$before" 'BEGIN { exit !(a < b * 0.9) }' ||
  e2e_fail "keypad minus did not turn the music down ($before, then $level)"
e2e_log "keypad minus held: quieter (loudest $level)"

e2e_quit_by_escape 180
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
grep -qxF "Music = 1" "${E2E_SAVE}Orlimen.prefs" || e2e_fail "music not on in the saved preferences"
volume=$(awk -F' = ' '$1 == "MusicVolume" { print $2 }' "${E2E_SAVE}Orlimen.prefs")
[ "${volume:-100}" -lt 100 ] || e2e_fail "the saved music volume is ${volume:-missing}"
e2e_log "saved music volume $volume"
e2e_pass
