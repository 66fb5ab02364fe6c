# Error exits with a display: a screen mode that cannot be opened ends with
# the message box, and a display that goes away ends the program; both with
# exit status 0 and without saving the preferences or the scores.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1366 768
e2e_make_game_dir

# ---- GameScreen 3 (an edited preferences file): the screen error
e2e_write_prefs 3 1
before=$(md5sum "${E2E_SAVE}Orlimen.prefs")
e2e_start_game
box=$(e2e_find_window '^Orlimen::' 120)
[ -z "$(xdotool search --onlyvisible --name '^Orlimen [0-9]' 2>/dev/null)" ] ||
  e2e_fail "screen error: a game window is shown"
e2e_focus "$box"
e2e_key Return
e2e_wait_game_exit 30
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "screen error: exit status $E2E_GAME_STATUS"
! grep -q '^Opening screen' "$E2E_OUT/game.log" || e2e_fail "screen error: a screen was opened"
[ "$(md5sum "${E2E_SAVE}Orlimen.prefs")" = "$before" ] || e2e_fail "screen error: preferences written"
[ ! -e "${E2E_SAVE}Orlimen.scores" ] || e2e_fail "screen error: scores written"
e2e_log "screen error: message box, status 0, nothing saved"

# ---- the X server goes away under the running game
e2e_write_prefs 1 0
before=$(md5sum "${E2E_SAVE}Orlimen.prefs")
e2e_start_game
window=$(e2e_game_window 120)
e2e_focus "$window"
e2e_screenshot running >/dev/null
kill "${E2E_PIDS[0]}"   # the X server, started first
e2e_wait_game_exit 30
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "display lost: exit status $E2E_GAME_STATUS"
[ "$(md5sum "${E2E_SAVE}Orlimen.prefs")" = "$before" ] || e2e_fail "display lost: preferences written"
[ ! -e "${E2E_SAVE}Orlimen.scores" ] || e2e_fail "display lost: scores written"
e2e_log "display lost: status 0, nothing saved"
e2e_pass
