# Shared by the end-to-end tests: an X server of the test's own, the game
# started from a copy of the program folder with a temporary home, and
# xdotool (its plain XTEST form) to drive it. Every wait has a time limit;
# everything started here is stopped by its process id when the test ends.
#
# A test is run as `bash test_x.sh BIN_DIR OUT_DIR`:
#   source "$(dirname "$0")/lib.sh"
#   e2e_begin "$@"
#   e2e_start_xvfb 1920 1080
#   e2e_make_game_dir; e2e_start_game
#   ...
#   e2e_pass
# Its files (log, screenshots, program output) are kept in OUT_DIR/<test>.

set -euo pipefail

E2E_PIDS=()
E2E_GAME_PID=
E2E_GAME_STATUS=

e2e_log() { printf '[%s] %s\n' "${E2E_NAME:-e2e}" "$*" >&2; }

e2e_fail() {
  e2e_log "FAILED: $*"
  if [ -n "${E2E_OUT:-}" ] && [ -n "${DISPLAY:-}" ]; then
    /usr/bin/import -window root "$E2E_OUT/failure.png" 2>/dev/null || true
  fi
  e2e_show_files
  exit 1
}

# The machine cannot run this test (ctest reports it as skipped).
e2e_skip() {
  e2e_log "SKIPPED: $*"
  exit 77
}

e2e_pass() {
  e2e_log "passed"
  exit 0
}

# What the game wrote, for the test's output when it fails.
e2e_show_files() {
  local f
  for f in "${E2E_OUT:-/nonexistent}"/game.err "${E2E_OUT:-/nonexistent}"/game.log; do
    [ -s "$f" ] || continue
    e2e_log "---- $(basename "$f") (last lines)"
    tail -n 25 "$f" >&2 || true
  done
}

# BIN_DIR OUT_DIR
e2e_begin() {
  [ $# -ge 2 ] || { echo "usage: $0 BIN_DIR OUT_DIR" >&2; exit 2; }
  E2E_BIN=$(cd "$1" && pwd)
  E2E_NAME=$(basename "${BASH_SOURCE[1]}" .sh)
  mkdir -p "$2"
  E2E_OUT="$(cd "$2" && pwd)/$E2E_NAME"
  rm -rf "$E2E_OUT"
  mkdir -p "$E2E_OUT"
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/orlimen-e2e.XXXXXX")
  E2E_HOME="$E2E_TMP/home"
  E2E_SAVE="$E2E_HOME/.Kelvaro/Orlimen/"
  mkdir -p "$E2E_HOME"
  # Sanitized builds: the desktop libraries' own leaks are not the game's.
  export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  trap e2e_cleanup EXIT
  trap 'exit 130' INT TERM
  for tool in Xvfb xdotool xprop; do
    command -v "$tool" >/dev/null || e2e_fail "$tool is not installed"
  done
}

# Stops what the test started, newest first: each by its process id.
e2e_cleanup() {
  local i pid
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
    pid=${E2E_PIDS[i]}
    kill "$pid" 2>/dev/null || continue
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      [ "$(ps -o stat= -p "$pid" 2>/dev/null | cut -c1)" = Z ] && break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$E2E_TMP"
}

# Runs a command until it succeeds, at most SECONDS long.
e2e_until() {
  local seconds=$1
  shift
  timeout "$seconds" bash -c 'until "$@"; do sleep 0.05; done' _ "$@"
}

# ------------------------------------------------------------ X servers ----

# Xvfb with GLX at WIDTH x HEIGHT on a free display; exports DISPLAY.
e2e_start_xvfb() {
  local width=$1 height=$2 number="$E2E_TMP/display"
  : >"$number"
  Xvfb -displayfd 3 -screen 0 "${width}x${height}x24" +extension GLX -nolisten tcp -noreset \
    3>"$number" >"$E2E_OUT/xserver.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_until 30 test -s "$number" || e2e_fail "Xvfb did not start"
  export DISPLAY=":$(head -n1 "$number")"
}

# Xorg with the dummy driver: the server with XF86VidMode, offering the
# video modes given as WxH arguments (the first is the screen's size).
e2e_start_xorg_dummy() {
  command -v Xorg >/dev/null || e2e_fail "Xorg is not installed"
  # Xorg takes a configuration from an arbitrary path only from root.
  [ "$(id -u)" = 0 ] || e2e_skip "Xorg with the dummy driver needs root"
  [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] || e2e_fail "the dummy video driver is missing"
  local config="$E2E_TMP/dummy.conf" number="$E2E_TMP/display" mode modelines="" names=""
  for mode in "$@"; do
    local w=${mode%x*} h=${mode#*x}
    # CVT-like timings at 60 Hz (the server refuses reduced blanking here).
    local hfront=$((w / 15 / 8 * 8)) hsync=$((w / 10 / 8 * 8)) htotal=$(((w * 4 / 3 + 7) / 8 * 8))
    local vtotal=$((h + h / 27 + 8))
    local clock=$((htotal * vtotal * 60 / 1000000 + 1))
    modelines+="  Modeline \"$mode\" $clock $w $((w + hfront)) $((w + hfront + hsync)) $htotal $h $((h + 3)) $((h + 8)) $vtotal -hsync +vsync"$'\n'
    names+=" \"$mode\""
  done
  cat >"$config" <<EOF
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0 - 1000.0
  VertRefresh 5.0 - 200.0
$modelines
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual ${1%x*} ${1#*x}
    Modes $names
  EndSubSection
EndSection
Section "ServerFlags"
  Option "AutoAddDevices" "false"
EndSection
EOF
  : >"$number"
  Xorg -config "$config" -logfile "$E2E_OUT/xorg.log" -displayfd 3 -nolisten tcp -noreset \
    3>"$number" >"$E2E_OUT/xserver.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_until 30 test -s "$number" || e2e_fail "Xorg did not start (see xorg.log)"
  export DISPLAY=":$(head -n1 "$number")"
}

# openbox, for tests that need focus changes, minimising or _NET_WM states.
e2e_start_openbox() {
  mkdir -p "$E2E_TMP/wm"
  HOME="$E2E_TMP/wm" openbox --sm-disable >"$E2E_OUT/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  e2e_until 20 bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    e2e_fail "openbox did not start"
}

# ------------------------------------------------------------- the game ----

# A copy of the program folder (the program finds its files next to
# itself): the executable, and links to the data pack and the languages.
e2e_make_game_dir() {
  E2E_GAME="$E2E_TMP/game/"
  mkdir -p "$E2E_GAME"
  cp "$E2E_BIN/Orlimen" "$E2E_GAME"
  local name
  for name in Orlimen.data Orlimen.languages; do
    [ -e "$E2E_BIN/$name" ] && ln -s "$E2E_BIN/$name" "$E2E_GAME$name"
  done
  return 0
}

# Whether the program folder has what a full start needs.
e2e_have_assets() {
  [ -e "$E2E_BIN/Orlimen.data" ] && [ -e "$E2E_BIN/Orlimen.languages" ]
}

# Orlimen.prefs in the per-user folder: GAMESCREEN RESOLUTION [MUSIC [LANGUAGE]]
e2e_write_prefs() {
  mkdir -p "$E2E_SAVE"
  {
    printf '\xef\xbb\xbf\n'
    printf '; Orlimen Preferences\n[Settings]\n'
    printf 'Language = %s\nMusic = %s\nGameScreen = %s\nResolution = %s\n' \
      "${4:-en_GB}" "${3:-1}" "$1" "$2"
    printf 'Completed = 0\nSounds = 1\nMusicVolume = 100\n'
  } >"$E2E_SAVE/Orlimen.prefs"
}

# The same for a game run by another user: the program folder holds copies
# of the data pack and the languages, and every folder on the way is open.
e2e_make_game_dir_for_others() {
  E2E_GAME="$E2E_TMP/game/"
  mkdir -p "$E2E_GAME"
  cp "$E2E_BIN/Orlimen" "$E2E_GAME"
  cp -r "$E2E_BIN/Orlimen.data" "$E2E_BIN/Orlimen.languages" "$E2E_GAME"
  chmod -R a+rX "$E2E_GAME"
  chmod 755 "$E2E_TMP"
}

# Starts the game with /LOG (and any further parameters) in the background.
# Sound goes to SDL's dummy device unless E2E_AUDIO_FILE names a raw file or
# E2E_AUDIO_DRIVER another SDL audio driver.
# E2E_LOCALE (for example de_DE.UTF-8) sets LANG and LC_ALL; without it the
# game's language is en_GB and the C library stays on C.UTF-8, which every
# machine has. E2E_RUN_AS=nobody runs the game as that user (HOME kept).
e2e_start_game() {
  local pidfile="$E2E_TMP/game.pid"
  E2E_STATUS_FILE="$E2E_TMP/game.status"
  rm -f "$pidfile" "$E2E_STATUS_FILE"
  local audio=(SDL_AUDIODRIVER=dummy)
  if [ -n "${E2E_AUDIO_FILE:-}" ]; then
    audio=(SDL_AUDIODRIVER=disk "SDL_DISKAUDIOFILE=$E2E_AUDIO_FILE")
  elif [ -n "${E2E_AUDIO_DRIVER:-}" ]; then
    audio=("SDL_AUDIODRIVER=$E2E_AUDIO_DRIVER")
  fi
  local locale=(LANG=en_GB.UTF-8 LC_ALL=C.UTF-8)
  [ -z "${E2E_LOCALE:-}" ] || locale=("LANG=$E2E_LOCALE" "LC_ALL=$E2E_LOCALE")
  local user=()
  [ -z "${E2E_RUN_AS:-}" ] ||
    user=(setpriv "--reuid=$E2E_RUN_AS" "--regid=$(id -gn "$E2E_RUN_AS")" --clear-groups)
  E2E_START_NS=$(date +%s%N)
  (
    cd "$E2E_TMP"
    "${user[@]}" env HOME="$E2E_HOME" "${locale[@]}" "${audio[@]}" "$E2E_GAME/Orlimen" /LOG "$@" \
      >"$E2E_OUT/game.out" 2>"$E2E_OUT/game.err" &
    echo $! >"$pidfile"
    status=0
    wait $! || status=$?
    echo "$status" >"$E2E_STATUS_FILE"
  ) &
  E2E_PIDS+=($!)
  e2e_until 10 test -s "$pidfile" || e2e_fail "the game did not start"
  E2E_GAME_PID=$(cat "$pidfile")
  E2E_PIDS+=("$E2E_GAME_PID")
}

# Waits for the game to end; sets E2E_GAME_STATUS.
e2e_wait_game_exit() {
  local seconds=${1:-30}
  e2e_until "$seconds" test -s "$E2E_STATUS_FILE" || e2e_fail "the game did not end within $seconds s"
  E2E_GAME_STATUS=$(cat "$E2E_STATUS_FILE")
  e2e_copy_log
}

# Escape until the game ends: it does nothing during the splash and the
# title intro and quits at once on the main menu.
e2e_quit_by_escape() {
  local seconds=${1:-120} deadline=$((SECONDS + ${1:-120}))
  while [ ! -s "$E2E_STATUS_FILE" ]; do
    [ $SECONDS -lt $deadline ] || e2e_fail "Escape did not end the game within $seconds s"
    e2e_key Escape >/dev/null 2>&1 || true
    sleep 0.5
  done
  e2e_wait_game_exit 10
}

e2e_game_running() { [ -n "$E2E_GAME_PID" ] && [ ! -s "$E2E_STATUS_FILE" ]; }

# The run's log file (there is one per run, in the save folder); nothing
# when the game could not write one there.
e2e_log_file() {
  ls -1t "$E2E_SAVE"Log\ *.log 2>/dev/null | head -n1 || true
}

e2e_copy_log() {
  local log
  log=$(e2e_log_file)
  if [ -n "$log" ]; then cp "$log" "$E2E_OUT/game.log"; fi
  return 0
}

# Waits until the log has a line (fixed string); the log is written in
# blocks, so this is for lines before a message box or after exit.
e2e_wait_log_line() {
  local line=$1 seconds=${2:-30}
  e2e_until "$seconds" bash -c 'log=$(ls -1t "$1"Log\ *.log 2>/dev/null | head -n1); [ -n "$log" ] && grep -qxF -- "$2" "$log"' _ "$E2E_SAVE" "$line" ||
    e2e_fail "no log line '$line' within $seconds s"
}

# --------------------------------------------------------------- sound ----
# With E2E_AUDIO_FILE set, SDL's file driver records the game's mixed
# stream there (44,100 Hz, 16-bit stereo, in real time).

e2e_audio_size() { stat -c %s "$E2E_AUDIO_FILE" 2>/dev/null || echo 0; }

# The largest amplitude (0..1) of the stream after byte OFFSET.
e2e_audio_loudest_after() {
  local part="$E2E_TMP/part.raw"
  tail -c +$(($1 + 1)) "$E2E_AUDIO_FILE" >"$part"
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$part" -n stat 2>&1 |
    awk '/Maximum amplitude/ { print $3 }'
}

# Waits for SECONDS of stream from now; prints the loudest sample in them.
e2e_listen() {
  local from
  from=$(e2e_audio_size)
  e2e_until 30 bash -c '[ "$(stat -c %s "$1")" -ge $(($2 + $3)) ]' _ "$E2E_AUDIO_FILE" "$from" \
    $(($1 * 44100 * 4)) || e2e_fail "the sound device stopped taking data"
  e2e_audio_loudest_after "$from"
}

e2e_is_loud() { awk -v a="$1" 'BEGIN { exit !(a > 0.05) }'; }
e2e_is_silent() { awk -v a="$1" 'BEGIN { exit !(a < 0.001) }'; }

# The menu music starts at the end of the start-up, which goes on behind the
# splash once the window shows: listens in one-second pieces until one is
# loud or SECONDS passed, and prints the loudest level of the last piece.
e2e_listen_for_music() {
  local deadline=$((SECONDS + $1)) level
  while :; do
    level=$(e2e_listen 1)
    e2e_is_loud "$level" || [ $SECONDS -ge "$deadline" ] && break
  done
  echo "$level"
}

# ------------------------------------------------------------- windows ----

# The id of the first visible window whose name matches the pattern.
# xdotool's search can end early, with an X error, when a window it looks at
# goes away during the search (the game's start-up makes short-lived
# windows): search again until the time is up.
e2e_find_window() {
  local pattern=$1 seconds=${2:-30} id="" end=$((SECONDS + ${2:-30}))
  while [ -z "$id" ] && [ "$SECONDS" -lt "$end" ]; do
    id=$(timeout $((end - SECONDS)) xdotool search --sync --onlyvisible --name "$pattern" 2>/dev/null |
      head -n1) || true
    [ -n "$id" ] || sleep 0.1
  done
  [ -n "$id" ] || e2e_fail "no window '$pattern' within $seconds s"
  echo "$id"
}

# The game window (its title starts with the name and the version).
e2e_game_window() { e2e_find_window '^Orlimen [0-9]' "${1:-60}"; }

e2e_focus() {
  timeout 10 xdotool windowfocus --sync "$1" || e2e_fail "could not focus window $1"
}

# Sets WIN_X WIN_Y WIN_W WIN_H of a window.
e2e_geometry() {
  local X Y WIDTH HEIGHT WINDOW SCREEN
  eval "$(timeout 10 xdotool getwindowgeometry --shell "$1")"
  WIN_X=$X WIN_Y=$Y WIN_W=$WIDTH WIN_H=$HEIGHT
}

# Keys and clicks through XTEST, as a player's.
e2e_key() { timeout 10 xdotool key --delay 40 "$@"; }

# Click with the left (1) or right (3) button at a point of the window.
e2e_click() {
  local window=$1 x=$2 y=$3 button=${4:-1}
  e2e_geometry "$window"
  timeout 10 xdotool mousemove --sync $((WIN_X + x)) $((WIN_Y + y))
  timeout 10 xdotool click "$button"
}

# Answers the message box "Orlimen::..." with Return; prints its text.
e2e_answer_message_box() {
  local id
  id=$(e2e_find_window '^Orlimen::' "${1:-30}")
  e2e_focus "$id"
  e2e_key Return
}

# ---------------------------------------------------------- screenshots ----

# F2 in the game; the new screenshot is converted to OUT/NAME.png.
e2e_screenshot() {
  local name=$1 before after file
  before=$(ls -1 "$E2E_SAVE" 2>/dev/null | grep -c '\.bmp$' || true)
  e2e_key F2
  e2e_until 20 bash -c '[ "$(ls -1 "$1" 2>/dev/null | grep -c "\.bmp$")" -gt "$2" ]' _ "$E2E_SAVE" "$before" ||
    e2e_fail "F2 wrote no screenshot"
  file=$(ls -1t "$E2E_SAVE"*.bmp | head -n1)
  # The file is complete once its size stops changing.
  e2e_until 10 bash -c 's1=$(stat -c %s "$1"); sleep 0.2; [ "$s1" = "$(stat -c %s "$1")" ]' _ "$file" || true
  /usr/bin/convert "$file" "$E2E_OUT/$name.png" || e2e_fail "could not convert $file"
  echo "$E2E_OUT/$name.png"
}

# The whole X screen, as the server has it.
e2e_root_screenshot() {
  /usr/bin/import -window root "$E2E_OUT/$1.png" || e2e_fail "could not grab the screen"
  echo "$E2E_OUT/$1.png"
}

# "R G B" of one pixel of a PNG.
e2e_pixel() {
  /usr/bin/convert "$1" -format '%[fx:int(255*p{'"$2"','"$3"'}.r)] %[fx:int(255*p{'"$2"','"$3"'}.g)] %[fx:int(255*p{'"$2"','"$3"'}.b)]' info:
}

# Width and height of a picture, as "WxH".
e2e_picture_size() { /usr/bin/identify -format '%wx%h' "$1"; }
