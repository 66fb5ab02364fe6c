# Saves where players keep them. A save folder the player may not write,
# holding preferences and scores they may (the game run by another user):
# the run's changes are kept all the same. Preferences and scores that are
# links to files elsewhere stay links and the files they lead to are
# written. Each run switches the music off (M) and ends normally; the
# scores file, given with CR LF line ends, comes back with LF. The start
# also removes the new files that saves of ended processes left behind.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1024 768
e2e_make_game_dir_for_others

# A fresh game's scores with the given line end.
scores() {
  local i
  for i in $(seq 25); do printf "0$1%s$1" "$([ "$i" = 1 ] && echo 0 || echo 1)"; done
}

# CASE: one start, M, quit from the main menu.
run_music_off() {
  local case=$1 window
  e2e_start_game
  window=$(e2e_game_window 120)
  e2e_focus "$window"
  e2e_key m
  e2e_quit_by_escape 180
  [ "$E2E_GAME_STATUS" = 0 ] || e2e_fail "$case: exit status $E2E_GAME_STATUS"
}

# CASE PREFS SCORES: the files hold the run.
check_saved() {
  grep -qx "Music = 0" "$2" || e2e_fail "$1: the music switched off was not saved"
  cmp -s "$3" <(scores '\n') || e2e_fail "$1: the scores were not written"
}

# ---- a read-only save folder with writable files
e2e_write_prefs 0 1 1
scores '\r\n' >"${E2E_SAVE}Orlimen.scores"
chmod 666 "${E2E_SAVE}Orlimen.prefs" "${E2E_SAVE}Orlimen.scores"
chmod 755 "$E2E_HOME" "$E2E_HOME/.Kelvaro"
chmod 555 "$E2E_SAVE"
E2E_RUN_AS=nobody run_music_off "read-only folder"
chmod 755 "$E2E_SAVE"
check_saved "read-only folder" "${E2E_SAVE}Orlimen.prefs" "${E2E_SAVE}Orlimen.scores"
[ "$(ls -A "$E2E_SAVE" | wc -l)" = 2 ] || e2e_fail "read-only folder: $(ls -A "$E2E_SAVE")"
e2e_log "read-only folder: preferences and scores rewritten in place"

# ---- links to files elsewhere, and what ended saves left
rm -rf "$E2E_SAVE"
elsewhere="$E2E_TMP/elsewhere"
mkdir -p "$elsewhere"
e2e_write_prefs 0 1 1
mv "${E2E_SAVE}Orlimen.prefs" "$elsewhere/Orlimen.prefs"
scores '\r\n' >"$elsewhere/Orlimen.scores"
ln -s ../../../elsewhere/Orlimen.prefs "${E2E_SAVE}Orlimen.prefs"
ln -s "$elsewhere/Orlimen.scores" "${E2E_SAVE}Orlimen.scores"
sleep 0 &
ended=$!
wait "$ended"
leftovers_gone=("$elsewhere/Orlimen.prefs.new-$ended-0" "${E2E_SAVE}Orlimen.scores.new-$ended-3")
leftover_kept="$elsewhere/Orlimen.scores.new-$$-0"  # this script still runs
for f in "${leftovers_gone[@]}" "$leftover_kept"; do echo x >"$f"; done
run_music_off "links"
[ "$(readlink "${E2E_SAVE}Orlimen.prefs")" = ../../../elsewhere/Orlimen.prefs ] ||
  e2e_fail "links: Orlimen.prefs is no longer the link"
[ "$(readlink "${E2E_SAVE}Orlimen.scores")" = "$elsewhere/Orlimen.scores" ] ||
  e2e_fail "links: Orlimen.scores is no longer the link"
check_saved "links" "$elsewhere/Orlimen.prefs" "$elsewhere/Orlimen.scores"
for f in "${leftovers_gone[@]}"; do [ ! -e "$f" ] || e2e_fail "links: $f was left"; done
[ -e "$leftover_kept" ] || e2e_fail "links: the file of a running process was removed"
[ "$(ls -A "$elsewhere" | wc -l)" = 3 ] || e2e_fail "links: $(ls -A "$elsewhere")"
e2e_log "links: still links, their files written; leftovers of ended saves removed"
e2e_pass
