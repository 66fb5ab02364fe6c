# "Orlimen.languages" that is neither a folder nor a regular file (a FIFO
# here) is unreadable: the game starts at once with no languages and empty
# texts. In a folder of languages, a FIFO named like a language file is
# passed over and the game falls back to English.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1280 720
e2e_make_game_dir
sources="$(cd "$(dirname "$0")/../../assets/languages" && pwd)"

# The names listed under [AVAILABLE LANGUAGES] in the log, one per line.
available_languages() {
  sed -n '/^\[AVAILABLE LANGUAGES\]$/,/^\[STARTING GAME\]$/p' "$E2E_OUT/game.log" | grep '^Language:' || true
}

# CASE LANGUAGE: starts with the preferences' language, quits from the menu.
start_and_quit() {
  local case=$1
  rm -rf "$E2E_HOME" && mkdir -p "$E2E_HOME"
  e2e_write_prefs 1 1 1 "$2"
  e2e_start_game
  local window
  window=$(e2e_game_window 60)
  e2e_focus "$window"
  e2e_screenshot "$case" >/dev/null
  e2e_quit_by_escape 120
  cp "$E2E_OUT/game.log" "$E2E_OUT/$case.log"
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"
}

rm -f "${E2E_GAME}Orlimen.languages"
mkfifo "${E2E_GAME}Orlimen.languages"
start_and_quit fifo de_DE
[ -z "$(available_languages)" ] || e2e_fail "fifo: languages listed: $(available_languages)"
grep -qxF "$(printf 'Load language (en_GB):\t\tFAILED')" "$E2E_OUT/game.log" ||
  e2e_fail "fifo: the log does not show English failing to load"
e2e_log "fifo: no languages, English could not be loaded, the game ran with empty texts"

rm -f "${E2E_GAME}Orlimen.languages"
mkdir "${E2E_GAME}Orlimen.languages"
cp "$sources/en_GB.language" "$sources/fr_FR.language" "${E2E_GAME}Orlimen.languages/"
mkfifo "${E2E_GAME}Orlimen.languages/de_DE.language"
start_and_quit folder de_DE
[ "$(available_languages | wc -l)" = 2 ] || e2e_fail "folder: listed $(available_languages)"
grep -qxF "$(printf 'Load language (en_GB):\t\tOK')" "$E2E_OUT/game.log" ||
  e2e_fail "folder: the game did not fall back to English"
e2e_log "folder: the FIFO was passed over, English loaded"
e2e_pass
