# A missing or damaged data pack, or one that is not a file at all (a FIFO,
# a folder), ends the start with the asset message box: the font is the
# first asset read, no screen has been opened, the exit status is 0 and
# neither the preferences nor the scores are written.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_start_xvfb 1366 768
e2e_make_game_dir

expect_asset_error() {
  local case=$1
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_start_game
  local box title
  box=$(e2e_find_window '^Orlimen::' 60)
  title=$(xdotool getwindowname "$box")
  [ -z "$(xdotool search --onlyvisible --name '^Orlimen [0-9]' 2>/dev/null)" ] ||
    e2e_fail "$case: a game window is shown behind the message box"
  e2e_focus "$box"
  e2e_key Return
  e2e_wait_game_exit 30
  cp "$E2E_OUT/game.log" "$E2E_OUT/$case.log"
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"
  [ "$(tail -n1 "$E2E_OUT/game.log")" = "$(printf 'Load asset (font):\t\tFAILED')" ] ||
    e2e_fail "$case: the log does not end with the font's FAILED line"
  ! grep -q '^Opening screen' "$E2E_OUT/game.log" || e2e_fail "$case: a screen was opened"
  [ ! -e "${E2E_SAVE}Orlimen.prefs" ] || e2e_fail "$case: preferences were written"
  [ ! -e "${E2E_SAVE}Orlimen.scores" ] || e2e_fail "$case: scores were written"
  e2e_log "$case: message box '$title', exit status 0, nothing saved"
}

rm -f "${E2E_GAME}Orlimen.data"
expect_asset_error missing

head -c 65536 /dev/urandom >"${E2E_GAME}Orlimen.data"
expect_asset_error damaged

# Not a file at all: unreadable as a missing one, and never waited for.
rm -f "${E2E_GAME}Orlimen.data"
mkfifo "${E2E_GAME}Orlimen.data"
expect_asset_error fifo

rm -f "${E2E_GAME}Orlimen.data"
mkdir "${E2E_GAME}Orlimen.data"
expect_asset_error folder

e2e_pass
