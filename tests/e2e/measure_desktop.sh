# Measures the desktop game under Xvfb (not a test): time from process start
# to the mapped window, frames per second on the title screens, peak memory;
# and the bare GLX program against the platform drawing the busiest frame.
#   bash tests/e2e/measure_desktop.sh BIN_DIR OUT_DIR [WIDTHxHEIGHT]
source "$(dirname "$0")/lib.sh"
e2e_begin "$1" "$2"
size=${3:-1920x1080}
width=${size%x*} height=${size#*x}
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb "$width" "$height"
e2e_make_game_dir

# Frames per second of the game's own loop: keypad minus lowers the music
# volume by one each frame it is held.
measure_mode() {
  local mode=$1 resolution=$2 name=$3
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_write_prefs "$mode" "$resolution"
  e2e_start_game
  local window mapped_ms
  window=$(e2e_game_window 120)
  mapped_ms=$((($(date +%s%N) - E2E_START_NS) / 1000000))
  e2e_focus "$window"
  # A screenshot is saved once the main loop runs.
  e2e_screenshot "$mode" >/dev/null
  timeout 10 xdotool keydown KP_Subtract
  sleep 1
  timeout 10 xdotool keyup KP_Subtract
  local peak
  peak=$(awk '/VmHWM/ { print $2 }' "/proc/$E2E_GAME_PID/status")
  e2e_quit_by_escape 180
  local volume
  volume=$(awk -F' = ' '$1 == "MusicVolume" { print $2 }' "${E2E_SAVE}Orlimen.prefs")
  printf '%-22s window mapped after %5d ms, about %3d frames per second, peak memory %4d MiB\n' \
    "$name" "$mapped_ms" $((100 - volume)) $((peak / 1024))
}

echo "Xvfb $size, load $(cut -d' ' -f1-3 /proc/loadavg)"
measure_mode 0 1 "full screen $size"
measure_mode 1 0 "windowed 1024x576"
measure_mode 2 1 "borderless $size"

if [ -x "$E2E_BIN/glx_quads" ]; then
  "$E2E_BIN/glx_quads" --frames 120 --size "$size"
  "$E2E_BIN/glx_quads" --platform --frames 120 --size "$size"
fi
