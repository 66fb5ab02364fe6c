# SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C, a closed terminal, a session that
# ends) end the game as the window's close button does, in every screen mode:
# the frame ends, the game saves its preferences and scores, and the exit
# status is 0.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1280 720
e2e_make_game_dir

# SIGNAL MODE: M switches the music off, then the signal must save that.
end_by_signal() {
  local signal=$1 mode=$2 case="$1-mode$2"
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_write_prefs "$mode" 0 1
  e2e_start_game
  local window
  window=$(e2e_game_window 120)
  e2e_focus "$window"
  e2e_key m
  # A few frames for the key to be read.
  sleep 1
  kill "-$signal" "$E2E_GAME_PID"
  e2e_wait_game_exit 30
  cp "$E2E_OUT/game.log" "$E2E_OUT/$case.log"
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"
  grep -qxF "Music = 0" "${E2E_SAVE}Orlimen.prefs" 2>/dev/null ||
    e2e_fail "$case: the preferences do not hold the music switched off"
  grep -qxF "GameScreen = $mode" "${E2E_SAVE}Orlimen.prefs" || e2e_fail "$case: preferences not written"
  [ -s "${E2E_SAVE}Orlimen.scores" ] || e2e_fail "$case: scores not written"
  e2e_log "$case: ended with status 0, preferences and scores saved"
}

end_by_signal TERM 0  # full screen, where the window's close events are not read
end_by_signal INT 1
end_by_signal TERM 2
end_by_signal HUP 1

# A signal in the program's first moments, before the desktop's event loop
# watches for it, is held until then: the run still ends with status 0.
starter="$(cd "$(dirname "$0")" && pwd)/signal_at_start.py"
for try in 1 2 3 4 5; do
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  status=$(cd "$E2E_TMP" && env HOME="$E2E_HOME" LANG=en_GB.UTF-8 LC_ALL=C.UTF-8 \
    SDL_AUDIODRIVER=dummy python3 "$starter" "$E2E_GAME/Orlimen" /LOG)
  [ "$status" != 124 ] || e2e_fail "start $try: the program did not hold SIGTERM back at its start"
  [ "$status" = 0 ] || e2e_fail "start $try: SIGTERM at the start gave exit status $status"
done
e2e_log "SIGTERM at the start: held, then status 0, five times"
e2e_pass
