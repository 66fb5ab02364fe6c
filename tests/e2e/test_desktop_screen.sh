# The desktop platform's window and GL screen on Xvfb at 1920 x 1080: the
# test program tests/desktop_unit/desktop_screen_test.cpp.
source "$(dirname "$0")/lib.sh"
e2e_begin "$@"
program="$E2E_BIN/orlimen_desktop_screen_tests"
[ -x "$program" ] || e2e_fail "$program is not built"
e2e_start_xvfb 1920 1080
timeout 120 "$program" --gtest_output="xml:$E2E_OUT/results.xml" >"$E2E_OUT/output.txt" 2>&1 ||
  { tail -n 40 "$E2E_OUT/output.txt" >&2; e2e_fail "the screen tests failed"; }
grep -q '^\[  PASSED  \]' "$E2E_OUT/output.txt" || e2e_fail "the screen tests did not run"
e2e_pass
