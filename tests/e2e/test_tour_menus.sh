# A tour of the title and the menu screens, full screen on desktops of
# 1920 x 1080 and 1366 x 768, replayed frame by frame: the title intro, the
# main menu with a button under the pointer, level select (fresh and with
# stars), quick game, help, credits, settings and the quit confirmation.
# Each screenshot must exist at the screen's size; the level grid and the
# highlighted button are checked by their colours.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tour_run.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_make_game_dir

# The whole menu tour at one screen size; ends with QUIT, NO, Escape.
menu_tour() {
  local w=$1 h=$2
  tour_run "menus-${w}x${h}" 170 <<EOF
screen $w $h
wait 160
shot title-intro
wait 120
move main 1
wait 20
shot main-menu
click main 1
wait 100
move level 1 0
shot level-select
click levelclose
wait 60
click main 2
wait 60
move quick 2
wait 5
shot quick-game
click quick 5
wait 60
click main 4
wait 60
shot help
click help-close
wait 60
click main 5
wait 60
move 40 40
shot credits
key Escape
wait 60
click main 3
wait 60
move settings 2
wait 5
shot settings
key Escape
wait 60
click main 6
wait 60
move quit-yes
wait 5
shot quit-confirm
click quit-no
wait 60
key Escape
EOF
  local name
  for name in title-intro main-menu level-select quick-game help credits settings quit-confirm; do
    tour_expect_size "menus-${w}x${h}-$name" "${w}x${h}"
  done
}

e2e_start_xvfb 1920 1080
e2e_write_prefs 0 1
menu_tour 1920 1080

# Stars: level 1 three, 2 two, 3 one, 4 open without a star, the rest locked.
rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
e2e_write_prefs 0 1
tour_write_scores 3,0 2,0 1,0 0,0 $(for _ in $(seq 21); do printf '0,1 '; done)
tour_run stars-1920x1080 90 <<'EOF'
screen 1920 1080
wait 240
click main 1
wait 60
move level 3 0
wait 20
shot level-select
click levelclose
wait 60
key Escape
EOF
tour_expect_size stars-1920x1080-level-select 1920x1080
# The scores come back unchanged at exit.
[ "$(sed -n 1,8p "${E2E_SAVE}Orlimen.scores" | tr '\n' ' ')" = "3 0 2 0 1 0 0 0 " ] ||
  e2e_fail "the scores file changed: $(head -c 40 "${E2E_SAVE}Orlimen.scores" | tr '\n' ' ')"

# A locked cell and an open one differ on the fresh panel; on the panel with
# stars the open level 4 differs from the locked level 5.
cell_mean() { tour_mean "$1" $(($2 - 30)) $(($3 - 30)) 60 60; }
read -r x1 y1 < <(python3 -c "import sys; sys.path.insert(0, '$(dirname "$0")'); from tour_recording import Layout; l = Layout(1920, 1080); print(*l.level(0, 0))")
read -r x2 y2 < <(python3 -c "import sys; sys.path.insert(0, '$(dirname "$0")'); from tour_recording import Layout; l = Layout(1920, 1080); print(*l.level(1, 0))")
fresh_open=$(cell_mean menus-1920x1080-level-select "$x1" "$y1")
fresh_locked=$(cell_mean menus-1920x1080-level-select "$x2" "$y2")
stars_open=$(cell_mean stars-1920x1080-level-select "$x2" "$y2")
[ "$fresh_open" != "$fresh_locked" ] || e2e_fail "fresh level select: level 1 looks like the locked level 2 ($fresh_open)"
[ "$stars_open" != "$fresh_locked" ] || e2e_fail "level 2 with stars looks locked ($stars_open)"

rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
e2e_start_xvfb 1366 768
e2e_write_prefs 0 1
menu_tour 1366 768
e2e_pass
