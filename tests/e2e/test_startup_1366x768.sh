# Start-up to the title in the three screen modes on a 1366 x 768 desktop:
# full screen and borderless cover the desktop, the window of 1024 x 576 is
# centred; each is drawn, and quits from the main menu with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/startup_checks.sh"
e2e_begin "$@"
e2e_have_assets || e2e_fail "the program folder has no Orlimen.data and Orlimen.languages"
e2e_start_xvfb 1366 768
e2e_make_game_dir
check_startup 0 1 1366 768 0 0
check_startup 1 0 1024 576 171 96
check_startup 2 1 1366 768 0 0
e2e_pass
