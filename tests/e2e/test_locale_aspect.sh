# Full-screen starts under real generated locales that write the decimal
# point as a comma (German, French), on a 4:3 desktop (1024 x 768) and a
# 16:10 one (1280 x 800). Each time the log gives the desktop's shape (its
# number and its text), and screenshots of the splash and the title reach
# the bottom edge: artwork of another shape would leave a black band there.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"

# The lowest rows of a screenshot are not all black.
check_no_band() {
  local shot=$1 width=$2 height=$3 case=$4 brightest
  brightest=$(/usr/bin/convert "$shot" -crop "${width}x4+0+$((height - 4))" +repage \
    -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
  [ "$brightest" -gt 16 ] || e2e_fail "$case: black band at the bottom of $(basename "$shot")"
}

# LOCALE WIDTH HEIGHT SHAPE TEXT: SHAPE is the number the log gives the
# desktop's shape, TEXT its text.
check_locale_start() {
  local locale=$1 width=$2 height=$3 shape=$4 text=$5
  local language=${locale%%.*}
  local case="$language-${width}x${height}"
  locale -a 2>/dev/null | grep -qx "$language.utf8" ||
    e2e_fail "$case: the locale $locale is not generated (scripts/setup.sh generates it)"
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  E2E_LOCALE=$locale e2e_start_game
  local window shot
  window=$(e2e_game_window 120)
  e2e_focus "$window"
  shot=$(e2e_screenshot "$case-splash")
  check_no_band "$shot" "$width" "$height" "$case"
  sleep 3  # the splash stands for 100 frames, then the title
  shot=$(e2e_screenshot "$case-title")
  check_no_band "$shot" "$width" "$height" "$case"

  e2e_quit_by_escape 180
  cp "$E2E_OUT/game.log" "$E2E_OUT/$case.log"
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"
  local log=$E2E_OUT/$case.log
  grep -qxF "$(printf 'Load language (%s):\t\tOK' "$language")" "$log" ||
    e2e_fail "$case: the game did not start in the language of $locale"
  grep -qxF "$(printf 'AspectRatio:\t\t%s' "$shape")" "$log" ||
    e2e_fail "$case: $(grep -m1 $'^AspectRatio:\t' "$log" || echo 'no shape number'), expected $shape"
  local texts
  texts=$(grep -c '^AspectRatio:  ' "$log" || true)
  [ "$texts" = 3 ] || e2e_fail "$case: $texts aspect-ratio texts in the log, expected 3"
  [ "$(grep '^AspectRatio:  ' "$log" | sort -u)" = "$text" ] ||
    e2e_fail "$case: $(grep -m1 '^AspectRatio:  ' "$log"), expected '$text'"
  e2e_log "$case: shape $shape, '$text', no band"
}

e2e_make_game_dir
e2e_start_xvfb 1024 768
check_locale_start de_DE.UTF-8 1024 768 1 "AspectRatio:  3:3"
check_locale_start fr_FR.UTF-8 1024 768 1 "AspectRatio:  3:3"
e2e_start_xvfb 1280 800
check_locale_start de_DE.UTF-8 1280 800 4 "AspectRatio:  16:10"
check_locale_start fr_FR.UTF-8 1280 800 4 "AspectRatio:  16:10"
e2e_pass
