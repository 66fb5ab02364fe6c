# Error exits with a display: a screen mode that cannot be opened ends with
# the message box, with exit status 0 and without saving the preferences or
# the scores, also when an end signal (a logout) closes the box; a display
# that goes away under the running game ends it with status 0 and keeps the
# run's preferences and scores.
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

# ---- an end signal while the box waits for its OK (a logout)
for signal in TERM HUP; do
  e2e_write_prefs 3 1
  before=$(md5sum "${E2E_SAVE}Orlimen.prefs")
  e2e_start_game
  e2e_find_window '^Orlimen::' 120 >/dev/null
  kill "-$signal" "$E2E_GAME_PID"
  e2e_wait_game_exit 30
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "SIG$signal at the box: exit status $E2E_GAME_STATUS"
  [ "$(md5sum "${E2E_SAVE}Orlimen.prefs")" = "$before" ] ||
    e2e_fail "SIG$signal at the box: preferences written"
  [ ! -e "${E2E_SAVE}Orlimen.scores" ] || e2e_fail "SIG$signal at the box: scores written"
  e2e_log "SIG$signal at the box: closed, status 0, nothing saved"
done

# ---- the X server goes away under the running game: M switched the music
# off, and the preferences keep that
e2e_write_prefs 1 1
e2e_start_game
window=$(e2e_game_window 120)
e2e_focus "$window"
e2e_key m
# The screenshot is taken in a frame after the one that read M.
e2e_screenshot running >/dev/null
kill "${E2E_PIDS[0]}"   # the X server, started first
e2e_wait_game_exit 30
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "display lost: exit status $E2E_GAME_STATUS"
grep -qxF "Music = 0" "${E2E_SAVE}Orlimen.prefs" ||
  e2e_fail "display lost: the preferences do not hold the music switched off"
[ -s "${E2E_SAVE}Orlimen.scores" ] || e2e_fail "display lost: scores not written"
grep -q '^Display:' "$E2E_OUT/game.log" || e2e_fail "display lost: not in the log"
e2e_log "display lost: status 0, preferences and scores saved"
e2e_pass
