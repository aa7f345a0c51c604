// Runs a piece of a test in a forked child, so that a limit it lowers or a
// crash it suffers stays there. The child writes what the parent should see
// into the pipe it is handed; the parent gets all of it and the wait status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testchild {

struct Result {
  int status = -1;     // the child's wait status (-1: no child was started)
  std::string output;  // everything the child wrote into its pipe
};

// Writes all of `text` to `fd`; false when the pipe is gone.
inline bool WriteAll(int fd, const std::string& text) {
  for (size_t at = 0; at < text.size();) {
    ssize_t n = ::write(fd, text.data() + at, text.size() - at);
    if (n <= 0) return false;
    at += size_t(n);
  }
  return true;
}

// `body` runs in the child with the pipe's writing end; the child exits 0
// when it returns.
inline Result RunInChild(const std::function<void(int out)>& body) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return {};
  }
  if (pid == 0) {
    ::close(fds[0]);
    body(fds[1]);
    ::_exit(0);
  }
  ::close(fds[1]);
  Result result;
  char buf[4096];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) result.output.append(buf, size_t(n));
  ::close(fds[0]);
  ::waitpid(pid, &result.status, 0);
  return result;
}

}  // namespace testchild
