# A player without a usable sound device still plays, muted: the log says
# "InitSound:" FAILED, the game shows its window and answers its keys, and
# the exit saves as usual with status 0.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1280 720
e2e_make_game_dir

E2E_AUDIO_DRIVER=no-such-driver
e2e_write_prefs 1 1
e2e_start_game
window=$(e2e_game_window 120)
e2e_focus "$window"
shot=$(e2e_screenshot muted)
colours=$(/usr/bin/identify -format '%k' "$shot")
[ "$colours" -gt 200 ] || e2e_fail "the screen has only $colours colours"
# M switches the music off; the game keeps playing without a device.
e2e_key m
sleep 1
e2e_quit_by_escape 120
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
grep -qxF "$(printf 'InitSound:\t\tFAILED')" "$E2E_OUT/game.log" ||
  e2e_fail "the log does not say that the sound device failed: $(grep '^InitSound' "$E2E_OUT/game.log")"
grep -qxF "$(printf 'Opening screen (Windowed):\t\tOK')" "$E2E_OUT/game.log" ||
  e2e_fail "the screen was not opened after the sound"
grep -qxF "Music = 0" "${E2E_SAVE}Orlimen.prefs" || e2e_fail "the preferences were not saved"
e2e_log "no sound device: logged FAILED, played muted, saved, status 0"
e2e_pass
