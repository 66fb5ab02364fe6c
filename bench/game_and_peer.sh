#!/usr/bin/env bash
# The game beside GNOME Mahjongg, in one run on one X server: exec to a
# viewable window (median of 5 starts each, taken in turns), peak resident
# memory (VmHWM), and the CPU each process takes (% of one core) while it
# rests and while it plays. The game runs windowed at 1920 x 1080 on a
# 2560 x 1440 Xvfb with its music on (SDL's dummy sound device).
#   bash bench/game_and_peer.sh [BIN_DIR]
# GNOME Mahjongg is installed with apt-get when it is missing (as root).
# A benchmark, not a test: figures depend on the machine and its load.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bin=$(cd "${1:-$root/build/bin}" && pwd)
peer=/usr/games/gnome-mahjongg
starts=5

if [ ! -x "$peer" ]; then
  if [ "$(id -u)" = 0 ]; then
    echo "installing gnome-mahjongg (the peer) ..."
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq gnome-mahjongg >/dev/null
  else
    echo "gnome-mahjongg is not installed and this is not root: the peer is left out"
  fi
fi
for tool in Xvfb xdotool dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "$tool is needed" >&2; exit 1; }
done
[ -x "$bin/window_timer" ] && [ -x "$bin/Orlimen" ] || { echo "build first: $bin" >&2; exit 1; }

out=$(mktemp -d "${TMPDIR:-/tmp}/orlimen-peer.XXXXXX")
pids=()
cleanup() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill -9 "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 2560x1440x24 +extension GLX -nolisten tcp -noreset \
  3>"$out/display" 2>/dev/null &
xvfb=$!
pids+=("$xvfb")
for _ in $(seq 200); do [ -s "$out/display" ] && break; sleep 0.05; done
export DISPLAY=":$(cat "$out/display")"
# Both programs get the same private session bus and a home of their own.
dbus-daemon --session --fork --print-address=1 --print-pid=1 >"$out/bus"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$out/bus")
pids+=("$(sed -n 2p "$out/bus")")

mkdir -p "$out/game" "$out/home/.Kelvaro/Orlimen" "$out/peerhome"
cp "$bin/Orlimen" "$out/game/"
ln -s "$bin/Orlimen.data" "$bin/Orlimen.languages" "$out/game/"
printf '\xef\xbb\xbf\n; Orlimen Preferences\n[Settings]\nLanguage = en_GB\nMusic = 1\nGameScreen = 1\nResolution = 4\nCompleted = 0\nSounds = 1\nMusicVolume = 100\n' \
  >"$out/home/.Kelvaro/Orlimen/Orlimen.prefs"

clock_ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
# Percent of one core each process took over SECONDS from now, as
# "PERCENT PERCENT ...".
cpu_percent() {
  local seconds=$1 pid before=() after=() i
  shift
  for pid in "$@"; do before+=("$(cpu_ticks "$pid")"); done
  sleep "$seconds"
  for pid in "$@"; do after+=("$(cpu_ticks "$pid")"); done
  for i in "${!before[@]}"; do
    awk -v d=$((after[i] - before[i])) -v s="$seconds" -v t="$clock_ticks" \
      'BEGIN { printf "%.1f ", 100 * d / t / s }'
  done
  echo
}
peak_mib() { awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }

# Starts NAME (game or peer) under window_timer; sets RUN_PID and MAPPED_MS.
start() {
  local name=$1 timer=$out/$1.timer
  : >"$timer"
  if [ "$name" = game ]; then
    HOME="$out/home" SDL_AUDIODRIVER=dummy "$bin/window_timer" -- "$out/game/Orlimen" >"$timer" 2>/dev/null &
  else
    HOME="$out/peerhome" "$bin/window_timer" -- "$peer" >"$timer" 2>/dev/null &
  fi
  pids+=("$!")
  for _ in $(seq 1200); do [ -s "$timer" ] && break; sleep 0.05; done
  [ -s "$timer" ] || { echo "$name: no window" >&2; exit 1; }
  read -r RUN_PID MAPPED_MS _ <"$timer"
  pids+=("$RUN_PID")
}
stop() { kill -9 "$1" 2>/dev/null || true; sleep 1; }

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

programs=(game)
[ -x "$peer" ] && programs+=(peer)

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
echo "start-up: exec to viewable window, $starts starts each, in turns"
for ((i = 1; i <= starts; i++)); do
  for name in "${programs[@]}"; do
    start "$name"
    echo "$MAPPED_MS" >>"$out/$name.starts"
    stop "$RUN_PID"
  done
done

# The game's window in screen coordinates, for clicks.
click_game() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}

echo "resting and playing: 10 s each, from 12 s after the window maps"
start game
game_pid=$RUN_PID
GAME_WINDOW=$(xdotool search --onlyvisible --name '^Orlimen [0-9]' | head -n1)
# Without a window manager the focus follows the pointer.
eval "$(xdotool getwindowgeometry --shell "$GAME_WINDOW")"
xdotool mousemove $((X + 1800)) $((Y + 100))
sleep 12
read -r game_rest xserver_rest < <(cpu_percent 10 "$game_pid" "$xvfb")
# START, then the first level; the board plays once the get-ready panel went.
read -r sx sy lx ly < <(python3 -c "
import sys; sys.path.insert(0, '$root/tests/e2e')
from tour_recording import Layout
l = Layout(1920, 1080); print(*l.main(1), *l.level(0, 0))")
click_game "$sx" "$sy"
sleep 3
click_game "$lx" "$ly"
sleep 6
xdotool mousemove $((X + 1800)) $((Y + 100))
read -r game_play xserver_play < <(cpu_percent 10 "$game_pid" "$xvfb")
game_peak=$(peak_mib "$game_pid")
stop "$game_pid"

peer_rest=- peer_play=- peer_peak=- peer_start=- xserver_peer=-
if [ -x "$peer" ]; then
  start peer
  peer_pid=$RUN_PID
  sleep 12
  read -r peer_rest xserver_peer < <(cpu_percent 10 "$peer_pid" "$xvfb")
  # Its board is in play from the start: the same state again.
  read -r peer_play _ < <(cpu_percent 10 "$peer_pid" "$xvfb")
  peer_peak=$(peak_mib "$peer_pid")
  stop "$peer_pid"
  peer_start=$(median <"$out/peer.starts")
fi
game_start=$(median <"$out/game.starts")

echo
printf '| figure | the game | GNOME Mahjongg |\n|---|---|---|\n'
printf '| exec to viewable window, median of %d (ms) | %s | %s |\n' "$starts" "$game_start" "$peer_start"
printf '| all starts (ms) | %s | %s |\n' "$(paste -sd' ' "$out/game.starts")" \
  "$( [ -s "$out/peer.starts" ] && paste -sd' ' "$out/peer.starts" || echo -)"
printf '| peak resident memory, VmHWM (MiB) | %s | %s |\n' "$game_peak" "$peer_peak"
printf '| CPU resting, main menu / idle board (%% of a core) | %s | %s |\n' "$game_rest" "$peer_rest"
printf '| CPU while a level plays (%% of a core) | %s | %s |\n' "$game_play" "$peer_play"
printf '| the X server, resting (%% of a core) | %s | %s |\n' "$xserver_rest" "$xserver_peer"
printf '| the X server, the game playing (%% of a core) | %s | |\n' "$xserver_play"
echo "load after the run: $(cut -d' ' -f1-3 /proc/loadavg)"
