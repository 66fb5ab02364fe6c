# A full start on a 4:3 desktop (1024 x 768, full screen): the log, from
# "[STARTING GAME]" to the last line, matches the start-up order line by
# line, with the "4x3" artwork chosen; the header has every label; the
# screenshot is the desktop's size.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1024 768
e2e_make_game_dir
e2e_write_prefs 0 1
e2e_start_game
window=$(e2e_game_window 120)
e2e_focus "$window"
shot=$(e2e_screenshot "fullscreen-1024x768")
[ "$(e2e_picture_size "$shot")" = 1024x768 ] || e2e_fail "screenshot is $(e2e_picture_size "$shot")"
e2e_quit_by_escape 180
[ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "exit status $E2E_GAME_STATUS"
log=$E2E_OUT/game.log

# The header: fixed lines where the values are ours, labels where they are
# the machine's.
tt() { printf '%s\t\t%s' "$1" "$2"; }
header=(
  "Orlimen" "" "" "[SYSTEM DETAILS]" "CPU Name:" "Total CPU cores:" "Available CPU cores:"
  "Total physical memory:" "Free physical memory:" "$(tt 'Number of desktops:' 1)" "Operating system:" ""
  "[GAME DETAILS]" "$(tt Title: Orlimen)" "$(tt Family: Ostra)" "$(tt Version: 1.1.0.0)"
  "$(tt Directory: Kelvaro/Orlimen)" "$(tt Bit: '(x64)')" "" "[CODE SUBSYSTEMS]"
  "$(tt Language: 2.0)" "$(tt Log: 1.2)" "" "[PATHS]" "$(tt GameDir: "$E2E_GAME")"
  "$(tt UserDir: "$E2E_SAVE")" "$(tt SaveTo: "$E2E_SAVE")" "" "[INITIAL SETTINGS]"
  "$(tt Language: en_GB)" "$(tt GameScreen: Fullscreen)" "$(tt Music: On)" "$(tt ScreenMode: 1)"
  "" "[AVAILABLE LANGUAGES]"
)
mapfile -t lines <"$log"
for i in "${!header[@]}"; do
  expected=${header[$i]}
  case $i in
    1) [[ ${lines[$i]} =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}--[0-9]{2}-[0-9]{2}-[0-9]{2}$ ]] ||
         e2e_fail "line $((i + 1)) is not a timestamp: ${lines[$i]}" ;;
    4 | 5 | 6 | 7 | 8 | 10)
      [[ ${lines[$i]} == "$expected"$'\t\t'* ]] || e2e_fail "line $((i + 1)): '${lines[$i]}'" ;;
    *) [ "${lines[$i]}" = "$expected" ] || e2e_fail "line $((i + 1)): '${lines[$i]}', expected '$expected'" ;;
  esac
done

# Everything from "[STARTING GAME]" on.
start=$(grep -nxF "[STARTING GAME]" "$log" | cut -d: -f1)
[ -n "$start" ] || e2e_fail "no [STARTING GAME] line"
languages=$(sed -n "$((${#header[@]} + 1)),$((start - 2))p" "$log" | grep -c "^Language:"$'\t\t')
[ "$languages" -ge 8 ] || e2e_fail "only $languages languages listed"
{
  echo "[STARTING GAME]"
  tt "Load language (en_GB):" OK; echo
  for s in InitSprite InitKeyboard InitMouse InitSound; do tt "$s:" OK; echo; done
  tt ScreenWidth: 1024; echo; tt ScreenHeight: 768; echo
  for a in Baloo-Regular.ttf music1.ogg music2.ogg music3.ogg \
           points_ticker_bonus_score_reward_jingle_01.ogg collect_item_14.ogg; do
    tt "Load asset ($a):" OK; echo
  done
  tt "Opening screen (Fullscreen):" OK; echo
  tt Screenwidth: 1024; echo; tt Screenheight: 768; echo
  tt AspectRatio: 1; echo
  for a in title vesk background; do echo "AspectRatio:  3:3"; tt "Load asset ($a):" OK; echo; done
  for a in shadow.png star_4.png star_3.png star_2.png star_1.png table.png lock.png \
           star_1_big.png star_2_big.png star_3_big.png star_4_big.png pointer.png logo.png \
           gui_menu.png gui_level.png gui_prize_1.png gui_prize_2.png gui_prize_3.png \
           gui_prize_4.png credits.png help.png levelselect.png quit.png mainmenu.png \
           mainmenu.png mainmenu.png ingamemenu.png quickgame.png settings.png \
           gamecomplete.png getready.png; do
    tt "Load asset ($a):" OK; echo
  done
  for _ in $(seq 40); do tt "Load asset (temps):" OK; echo; done
  for a in selected.png menu_template.png settings_template.png focus_1.png focus_2.png \
           focus_3.png focus_4.png; do
    tt "Load asset ($a):" OK; echo
  done
  tt "TileSize: " 64; echo; tt "OffsetX: " 0; echo; tt "OffsetY: " 0; echo
  tt "Saving screenshot:" OK; echo  # the F2 above
} >"$E2E_OUT/expected-tail.log"
tail -n +"$start" "$log" >"$E2E_OUT/actual-tail.log"
diff -u "$E2E_OUT/expected-tail.log" "$E2E_OUT/actual-tail.log" >&2 ||
  e2e_fail "the log after [STARTING GAME] differs from the start-up order"
e2e_pass
