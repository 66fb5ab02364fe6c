# One start of the game in a screen mode, checked from outside: the window
# the desktop sees, a screenshot the game takes (F2) and the files it
# leaves after Escape on the main menu. Sourced by test_startup_*.sh after
# lib.sh; the X server is already running.

# MODE RESOLUTION WIDTH HEIGHT X Y: the window's expected client area.
check_startup() {
  local mode=$1 resolution=$2 width=$3 height=$4 x=$5 y=$6
  local label=(Fullscreen Windowed Borderless)
  local case="mode${mode}-${width}x${height}"
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_write_prefs "$mode" "$resolution"
  e2e_start_game
  local window
  window=$(e2e_game_window 120)
  e2e_log "$case: window after $((($(date +%s%N) - E2E_START_NS) / 1000000)) ms"

  e2e_geometry "$window"
  [ "$WIN_W x $WIN_H at $WIN_X,$WIN_Y" = "$width x $height at $x,$y" ] ||
    e2e_fail "$case: window $WIN_W x $WIN_H at $WIN_X,$WIN_Y, expected $width x $height at $x,$y"
  local motif state
  motif=$(xprop -id "$window" _MOTIF_WM_HINTS)
  state=$(xprop -id "$window" _NET_WM_STATE)
  case $mode in
    0) [[ $state == *_NET_WM_STATE_FULLSCREEN* ]] || e2e_fail "$case: not asked for full screen"
       [[ $motif == *"= 0x2, 0x0"* ]] || e2e_fail "$case: decorations asked for ($motif)" ;;
    1) [[ $motif != *"= 0x2, 0x0"* ]] || e2e_fail "$case: a windowed window has no decorations"
       [[ $state != *FULLSCREEN* ]] || e2e_fail "$case: windowed asked for full screen" ;;
    2) [[ $motif == *"= 0x2, 0x0"* ]] || e2e_fail "$case: borderless asked for decorations ($motif)" ;;
  esac

  e2e_focus "$window"
  local shot size colours
  shot=$(e2e_screenshot "$case")
  size=$(e2e_picture_size "$shot")
  [ "$size" = "${width}x${height}" ] || e2e_fail "$case: screenshot is $size"
  colours=$(/usr/bin/identify -format '%k' "$shot")
  [ "$colours" -gt 200 ] || e2e_fail "$case: screenshot has only $colours colours"

  e2e_quit_by_escape 180
  cp "$E2E_OUT/game.log" "$E2E_OUT/$case.log"
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"
  grep -qxF "$(printf 'Opening screen (%s):\t\tOK' "${label[mode]}")" "$E2E_OUT/game.log" ||
    e2e_fail "$case: no 'Opening screen (${label[mode]}): OK' in the log"
  grep -qxF "$(printf 'Screenwidth:\t\t%s' "$width")" "$E2E_OUT/game.log" ||
    e2e_fail "$case: the log has another screen width"
  grep -qxF "GameScreen = $mode" "${E2E_SAVE}Orlimen.prefs" ||
    e2e_fail "$case: preferences not written at exit"
  [ -s "${E2E_SAVE}Orlimen.scores" ] || e2e_fail "$case: scores not written at exit"
  e2e_log "$case: shown, drawn ($colours colours), quit with status 0"
}
