# Full screen on a 1280 x 768 desktop, a ratio (1.67) that no artwork class
# lists: the title with the main menu, the get-ready panel and the playing
# board fill the whole screen, without a black band at any edge.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tour_run.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_make_game_dir
e2e_start_xvfb 1280 768
e2e_write_prefs 0 1
{
  cat <<'EOF'
screen 1280 768
wait 240
shot main-menu
click main 1
wait 60
click level 0 0
playing
wait 45
shot get-ready
wait 300
shot playing
EOF
  tour_leave_level
} | tour_run cover 150
tour_expect_log cover "Opening screen (Fullscreen):" OK
grep -qxF "AspectRatio:  custom" "$E2E_OUT/cover.log" || e2e_fail "the log has no custom aspect ratio"

# The darkest row or column of a screenshot, each averaged over its length
# (0..1): 0 only where a whole row or column is black.
darkest() {
  /usr/bin/convert "$1" -colorspace gray -scale "$2!" -format '%[fx:minima]' info:
}
for name in main-menu get-ready playing; do
  tour_expect_size "cover-$name" 1280x768
  shot="$E2E_OUT/cover-$name.png"
  rows=$(darkest "$shot" 1x768)
  columns=$(darkest "$shot" 1280x1)
  e2e_log "$name: darkest row $rows, darkest column $columns"
  awk -v r="$rows" -v c="$columns" 'BEGIN { exit !(r > 0.01 && c > 0.01) }' ||
    e2e_fail "$name: a black band (darkest row $rows, darkest column $columns)"
done
e2e_pass
