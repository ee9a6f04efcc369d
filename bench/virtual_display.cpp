/*
 * Starts an X server as a child process and learns its display number through a pipe. The
 * constructor blocks until the server has reported the number or closed its end, and the
 * destructor stops the child and reaps it.
 */
#include "bench/virtual_display.h"

#include <csignal>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

constexpr const char* SERVER = "Xvfb";

/// The server writes the number that it chose to `fd` once it is ready for clients.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  for (char c = 0; read(fd, &c, 1) == 1 && c != '\n';) number += c;
  return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(engine::PixelSize size) {
  int ready[2];
  if (pipe(ready) != 0) throw std::runtime_error("Cannot make a pipe for the display server");
  const std::string fd = std::to_string(ready[1]), screen = fmt::format("{}x{}x24", size.width, size.height);
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  // The child keeps only the writing end, under the same number that `-displayfd` is given.
  posix_spawn_file_actions_addclose(&quiet, ready[0]);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const char* arguments[] = {SERVER,         "-displayfd", fd.c_str(), "-screen", "0",
                             screen.c_str(), "-nolisten",  "tcp",      nullptr};
  const int failed = posix_spawnp(&server, SERVER, &quiet, nullptr, const_cast<char**>(arguments), environ);
  posix_spawn_file_actions_destroy(&quiet);
  // While this process held a writing end, a server that died early would never bring the end of
  // file, and the read would hang.
  close(ready[1]);
  const std::string number = failed ? "" : ReadDisplayNumber(ready[0]);
  close(ready[0]);
  if (number.empty()) {
    // Only a child that was spawned can be waited for.
    if (!failed) waitpid(server, nullptr, 0);
    server = -1;
    throw std::runtime_error(fmt::format("{} did not start; scripts/setup installs it", SERVER));
  }
  name = ":" + number;
}

VirtualDisplay::~VirtualDisplay() {
  // To `kill`, 0 means the caller's own process group and -1 every process it may signal.
  if (server <= 0) return;
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
}

}  // namespace bench
