# The desktop screen on an Xorg server with the dummy driver, which has the
# XF86VidMode extension (and the VESA modes that fit, besides the listed
# ones): full screen opens only at a size the server has a
# video mode of, asked through that extension.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
program="$E2E_BIN/orlimen_desktop_screen_tests"
[ -x "$program" ] || e2e_fail "$program is not built"
e2e_start_xorg_dummy 1920x1080 1280x720 1024x768
ORL_TEST_VIDMODE=1 ORL_TEST_MODES="1920x1080 1280x720 1024x768" \
  ORL_TEST_NO_MODES="1366x768 1920x1081 1700x1000" \
  timeout 120 "$program" --gtest_output="xml:$E2E_OUT/results.xml" >"$E2E_OUT/output.txt" 2>&1 ||
  { tail -n 40 "$E2E_OUT/output.txt" >&2; e2e_fail "the screen tests failed on Xorg"; }
grep -q '^\[  PASSED  \]' "$E2E_OUT/output.txt" || e2e_fail "the screen tests did not run"
e2e_pass
