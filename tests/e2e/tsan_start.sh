# The game built with the thread sanitizer on a real X server: start-up to
# the resting main menu (the GL warm-up, the picture workers and the sound
# thread all at work), into level 1 with its board dealt and rising, the
# in-game menu, back to the main menu and out. Any report of the sanitizer
# fails the run. Not one of the e2e tests: scripts/test-all.sh runs it with
# the sanitizer build's program folder.
#
#   bash tests/e2e/tsan_start.sh BIN_DIR OUT_DIR
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/tour_run.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
reports="$E2E_OUT/tsan"
rm -rf "$reports" && mkdir -p "$reports"
export TSAN_OPTIONS="${TSAN_OPTIONS:+$TSAN_OPTIONS:}log_path=$reports/report:exitcode=66"
e2e_make_game_dir
e2e_start_xvfb 1280 720
e2e_write_prefs 1 0 1  # windowed, music on: the sound thread plays
{
  cat <<'EOF'
screen 1280 720
wait 240
shot main-menu
click main 1
wait 60
click level 0 0
playing
wait 400
shot playing
EOF
  tour_leave_level
  # The main menu slides in for longer on a taller screen.
  printf 'wait 120\nkey Escape\n'
} | tour_run tsan 600
if compgen -G "$reports/report*" >/dev/null; then
  head -n 60 "$reports"/report* >&2
  e2e_fail "the thread sanitizer reported $(cat "$reports"/report* | grep -c '^WARNING: ThreadSanitizer') problem(s)"
fi
e2e_log "no report of the thread sanitizer"
e2e_pass
