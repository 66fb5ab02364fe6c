# One replayed run of the game for the screenshot tours. Sourced by
# test_tour_*.sh after lib.sh; the X server is already running.
#
#   tour_run CASE SECONDS <<'EOF'
#   screen 1920 1080
#   wait 150
#   shot title-intro
#   ...
#   EOF
# writes the recording from the tour script on standard input (see
# tour_recording.py), starts the game with it (ORLIMEN_SEED from
# TOUR_SEED, default 1), waits at most SECONDS for the game to end by
# itself and converts its screenshots, in the order taken, to
# OUT/CASE-NAME.png. Fails when the game does not end, ends with a status
# other than 0 or took another number of screenshots.

TOUR_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

tour_run() {
  local case=$1 seconds=$2
  local script="$E2E_TMP/$case.tour" recording="$E2E_TMP/$case.rec" names="$E2E_TMP/$case.shots"
  cat >"$script"
  local frames
  frames=$(python3 "$TOUR_DIR/tour_recording.py" "$script" "$recording" "$names") ||
    e2e_fail "$case: the tour script does not compile"
  e2e_log "$case: $frames frames, $(wc -l <"$names") screenshots"
  mkdir -p "$E2E_SAVE"
  rm -f "$E2E_SAVE"*.bmp "$E2E_SAVE"Log\ *.log

  export ORLIMEN_REPLAY="$recording" ORLIMEN_SEED="${TOUR_SEED:-1}"
  e2e_start_game
  unset ORLIMEN_REPLAY ORLIMEN_SEED
  e2e_wait_game_exit "$seconds"
  e2e_log "$case: ended after $((($(date +%s%N) - E2E_START_NS) / 1000000)) ms"
  cp "$E2E_OUT/game.log" "$E2E_OUT/$case.log"
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"

  # Each name carries the second it was taken in; the tour keeps them apart,
  # so the files' times give their order.
  local shots=() name i=0
  mapfile -t shots < <(ls -1tr --time-style=full-iso "$E2E_SAVE" | grep '\.bmp$' || true)
  local expected
  expected=$(wc -l <"$names")
  [ "${#shots[@]}" = "$expected" ] ||
    e2e_fail "$case: ${#shots[@]} screenshots, the tour took $expected"
  while read -r name _; do
    /usr/bin/convert "$E2E_SAVE${shots[i]}" "$E2E_OUT/$case-$name.png" ||
      e2e_fail "$case: could not convert ${shots[i]}"
    i=$((i + 1))
  done <"$names"
}

# The screenshot CASE-NAME.png exists and is WxH.
tour_expect_size() {
  local file="$E2E_OUT/$1.png" size
  [ -s "$file" ] || e2e_fail "no screenshot $1"
  size=$(e2e_picture_size "$file")
  [ "$size" = "$2" ] || e2e_fail "screenshot $1 is $size, expected $2"
}

# The log of CASE has the line LABEL<tab><tab>VALUE.
tour_expect_log() {
  grep -qxF "$(printf '%s\t\t%s' "$2" "$3")" "$E2E_OUT/$1.log" ||
    e2e_fail "$1: no log line '$2 $3'"
}

# Mean colour "R G B" (0..255) of a W x H rectangle at X,Y of a screenshot.
tour_mean() {
  /usr/bin/convert "$E2E_OUT/$1.png" -crop "$4x$5+$2+$3" +repage -resize 1x1\! \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

# Writes Orlimen.scores from 25 "STARS LOCKED" pairs given as arguments.
tour_write_scores() {
  mkdir -p "$E2E_SAVE"
  : >"$E2E_SAVE/Orlimen.scores"
  local pair
  for pair in "$@"; do
    printf '%s\n%s\n' "${pair%,*}" "${pair#*,}" >>"$E2E_SAVE/Orlimen.scores"
  done
}

# The tour lines that leave a level being played and end the game: the
# in-game menu, QUIT, YES, then Escape on the main menu.
tour_leave_level() {
  cat <<'EOF'
key Escape
wait 30
click ingame 3
wait 60
click ingamequit-yes
wait 60
key Escape
EOF
}
