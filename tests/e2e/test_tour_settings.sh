# A tour of the settings screen, replayed frame by frame, in a window on a
# 1920 x 1080 desktop: from a window of 1280 x 720 the window size becomes
# 1366 x 768 and is applied (the screen is rebuilt at the new size), then
# borderless is applied (the whole desktop) and windowed again. At exit the
# preferences hold the last choice.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tour_run.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_make_game_dir
e2e_start_xvfb 1920 1080
e2e_write_prefs 1 1
tour_run settings 170 <<'EOF'
screen 1280 720
wait 240
click main 3
wait 60
move settings 5
wait 5
shot size-1280x720
click settings 5
wait 100
shot size-1366x768-pending
click settings 6
screen 1366 768
wait 180
move main 3
wait 5
shot rebuilt-1366x768
wait 30
click main 3
wait 60
move settings 4
wait 5
click settings 4
wait 5
shot borderless-pending
click settings 6
screen 1920 1080
wait 180
click main 3
wait 60
click settings 4
wait 5
click settings 4
wait 5
move settings 5
wait 10
shot windowed-pending
click settings 6
screen 1366 768
wait 180
shot windowed-again
key Escape
EOF
tour_expect_size settings-size-1280x720 1280x720
tour_expect_size settings-size-1366x768-pending 1280x720
tour_expect_size settings-rebuilt-1366x768 1366x768
tour_expect_size settings-borderless-pending 1366x768
tour_expect_size settings-windowed-pending 1920x1080
tour_expect_size settings-windowed-again 1366x768
[ "$(grep -c "$(printf '^Opening screen (Windowed):\t\tOK$')" "$E2E_OUT/settings.log")" = 3 ] ||
  e2e_fail "the window was not opened three times"
[ "$(grep -c "$(printf '^Opening screen (Borderless):\t\tOK$')" "$E2E_OUT/settings.log")" = 1 ] ||
  e2e_fail "the borderless screen was not opened once"
grep -qx 'GameScreen = 1' "${E2E_SAVE}Orlimen.prefs" || e2e_fail "GameScreen is not windowed at exit"
grep -qx 'Resolution = 2' "${E2E_SAVE}Orlimen.prefs" || e2e_fail "Resolution is not 1366x768 at exit"
e2e_pass
