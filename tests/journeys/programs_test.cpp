/*
 * Runs the installed programs through a shell with unusable arguments, files or surroundings, and
 * checks that each run fails with a single line naming the problem. The shell helper gathers the
 * exit status and the output, and the test goes through a table of commands and expected texts.
 */
#include <cstdio>

#include <sys/wait.h>

#include "engine/data/assets.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

struct Outcome {
  int status = 0;
  std::string output;
};

// The redirection is appended to the end, so in a pipeline it applies to the last command, whose
// error text is then caught too.
Outcome RunInShell(const std::string& command) {
  const std::string programs = engine::Assets::InstallFolder() / "bin";
  FILE* pipe = popen(fmt::format("PATH='{}':$PATH; {} 2>&1", programs, command).c_str(), "r");
  Outcome outcome;
  // The byte is kept as an int, so that EOF stays distinct from a byte of value 255.
  for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) outcome.output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A program ended by a signal has no exit status and gets -1, which fails the test's check for a
  // status above 0.
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(Programs, BadInputGetsOneClearLineAndAFailingStatus) {
  const driver::TemporaryFolder folder;
  const std::pair<std::string, std::string> cases[] = {
      {"quorvane --fast", "--fast"},
      {"quorvane --size 540", "is not a size"},
      {"quorvane --data-dir /dev/null/data", "Cannot write to the data folder"},
      {"quorvane --config /nowhere.yaml", "There is no configuration file"},
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR quorvane",
       "Cannot open a display"},
      {"quorvane-drive --scene Nowhere </dev/null", "Nowhere.yaml"},
      {"quorvane-drive /nowhere.txt", "Cannot read"},
      {"echo leap | quorvane-drive --scene ''", "line 1, leap: there is no such command"},
  };
  for (const auto& [command, message] : cases) {
    const Outcome outcome =
        RunInShell(fmt::format("export XDG_DATA_HOME='{}'; {}", folder.Path().string(), command));
    EXPECT_GT(outcome.status, 0) << command;
    EXPECT_THAT(outcome.output, testing::HasSubstr(message)) << command;
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

}  // namespace
}  // namespace journeys
