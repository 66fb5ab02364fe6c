# A window never opens larger than the desktop's work area. On a 1366 x 768
# desktop with a window manager, a stored window size of 1920 x 1080 opens
# at 1280 x 720, frame and title bar inside the screen; with 40 rows of the
# desktop kept for a panel it opens at 1024 x 576, inside the work area. On
# an 800 x 600 desktop, smaller than every listed size, it opens as large
# as fits in the same shape, 784 x 441. The log says so and the stored size
# stays as the player chose it.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
command -v openbox >/dev/null || e2e_fail "openbox is not installed"
e2e_make_game_dir
e2e_start_xvfb 1366 768

# openbox keeps BOTTOM rows of the screen free, as a panel would.
start_wm() {
  mkdir -p "$E2E_TMP/wm/.config/openbox"
  cat >"$E2E_TMP/wm/.config/openbox/rc.xml" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$1</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
  e2e_start_openbox
  WM_PID=${E2E_PIDS[-1]}
  # The root keeps the last window manager's properties: wait for this one's
  # work area.
  local height
  height=$(xwininfo -root | awk '/^ *Height:/ { print $NF }')
  e2e_until 20 bash -c 'xprop -root _NET_WORKAREA 2>/dev/null | sed "s/.*= //" | cut -d, -f4 |
                         tr -d " " | grep -qx "$1"' _ "$((height - $1))" ||
    e2e_fail "openbox did not keep $1 rows free"
}

# BOTTOM_MARGIN WIDTH HEIGHT: the window's drawing area and its frame.
check_window() {
  local margin=$1 width=$2 height=$3 case="margin$1-${2}x$3"
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_write_prefs 1 4
  e2e_start_game
  local window
  window=$(e2e_game_window 120)
  local area
  area=$(xprop -root _NET_WORKAREA | sed 's/.*= //' | cut -d, -f1-4 | tr -d ' ')
  e2e_log "$case: work area $area"
  local ax ay aw ah
  IFS=, read -r ax ay aw ah <<<"$area"
  # The frame is there once the window manager has put it round the window.
  e2e_until 20 bash -c 'xprop -id "$1" _NET_FRAME_EXTENTS | grep -q =' _ "$window" ||
    e2e_fail "$case: the window manager gave the window no frame"
  sleep 1
  # The drawing area on the screen (xdotool counts a reparented window's
  # frame offset twice).
  local info WIN_X WIN_Y WIN_W WIN_H
  info=$(xwininfo -id "$window")
  WIN_X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  WIN_Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WIN_W=$(awk '/^ *Width:/ { print $NF }' <<<"$info")
  WIN_H=$(awk '/^ *Height:/ { print $NF }' <<<"$info")
  local left right top bottom
  IFS=, read -r left right top bottom <<<"$(xprop -id "$window" _NET_FRAME_EXTENTS | sed 's/.*= //' | tr -d ' ')"
  e2e_log "$case: window $WIN_W x $WIN_H at $WIN_X,$WIN_Y, frame $left $right $top $bottom"
  [ "$WIN_W x $WIN_H" = "$width x $height" ] ||
    e2e_fail "$case: window $WIN_W x $WIN_H, expected $width x $height"
  [ "$top" -gt 0 ] || e2e_fail "$case: the window has no title bar"
  [ $((WIN_X - left)) -ge "$ax" ] && [ $((WIN_Y - top)) -ge "$ay" ] &&
    [ $((WIN_X + WIN_W + right)) -le $((ax + aw)) ] && [ $((WIN_Y + WIN_H + bottom)) -le $((ay + ah)) ] ||
    e2e_fail "$case: the window and its frame reach outside the work area $area"
  e2e_root_screenshot "$case" >/dev/null

  e2e_focus "$window"
  e2e_quit_by_escape 120
  cp "$E2E_OUT/game.log" "$E2E_OUT/$case.log"
  grep -qxF "$(printf 'Window too large (1920x1080):\t\t%sx%s' "$width" "$height")" "$E2E_OUT/game.log" ||
    e2e_fail "$case: the log does not say the window was made smaller"
  grep -qx 'Resolution = 4' "${E2E_SAVE}Orlimen.prefs" || e2e_fail "$case: the stored window size changed"
}

stop_wm() {
  kill "$WM_PID"
  wait "$WM_PID" 2>/dev/null || true
}

start_wm 0
check_window 0 1280 720
# The next window manager keeps room for a panel.
stop_wm
start_wm 40
check_window 40 1024 576
stop_wm

# A desktop smaller than the smallest listed window.
e2e_start_xvfb 800 600
start_wm 0
check_window 0 784 441
e2e_pass
