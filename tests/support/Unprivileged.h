// File permissions do not bind root, and the tests run as root in CI. Checks
// of what a player meets in folders they may not write run here as the user
// "nobody": in a child process that gives root up. Run by any other user the
// check runs as that user, whom the permissions bind already.
#pragma once

#include <functional>
#include <optional>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace orl::test {

// check's verdict; nothing when the child could not become nobody. The child
// shares nothing with the test but the files: it reports through them and
// the verdict.
inline std::optional<bool> AsUnprivilegedUser(const std::function<bool()>& check) {
  if (::geteuid() != 0) return check();
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  const uid_t uid = nobody->pw_uid;
  const gid_t gid = nobody->pw_gid;
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(2);
    try {
      ::_exit(check() ? 1 : 0);
    } catch (...) {
      ::_exit(3);  // never back into the test program's own flow
    }
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return std::nullopt;
  if (WEXITSTATUS(status) > 1) return std::nullopt;
  return WEXITSTATUS(status) == 1;
}

}  // namespace orl::test
