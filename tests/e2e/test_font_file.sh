# The font the game reads from its data pack is held where nothing outlives
# the process: neither a kill nor a lost display leaves a copy of it in a
# folder. While the game runs, every file of the font it has open or mapped
# is noted; once it has ended, none of them may still exist. A lost display
# ends the game with status 0.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_make_game_dir

# The font's files the running game holds, one per line: paths in its memory
# map and its open files.
font_files_held() {
  {
    awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' "/proc/$E2E_GAME_PID/maps"
    for fd in /proc/"$E2E_GAME_PID"/fd/*; do readlink "$fd"; done
  } 2>/dev/null | grep -i 'baloo' | sort -u
}

# HOW: kill (SIGKILL after the window showed) or display (the X server ends).
end_abruptly() {
  local how=$1
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_start_xvfb 1280 720
  local server=${E2E_PIDS[-1]}
  e2e_write_prefs 1 1
  e2e_start_game
  e2e_game_window 120 >/dev/null
  # Drawn texts: the font is in use.
  sleep 1
  local held
  held=$(font_files_held)
  e2e_log "$how: the font is held as: $(echo $held)"
  [ -n "$held" ] || e2e_fail "$how: the running game holds no file of the font"
  case $how in
    kill) kill -KILL "$E2E_GAME_PID" ;;
    display) kill "$server" ;;
  esac
  e2e_wait_game_exit 30
  # A lost display ends the game as an error exit does, with status 0.
  [ "$how" != display ] || [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$how: exit status $E2E_GAME_STATUS"
  local path
  while IFS= read -r path; do
    case $path in
      /memfd:*) ;;  # in memory only
      /*) [ ! -e "$path" ] || e2e_fail "$how: $path is left behind" ;;
    esac
  done <<<"$held"
  e2e_log "$how: nothing of the font is left behind"
}

end_abruptly kill
end_abruptly display
e2e_pass
