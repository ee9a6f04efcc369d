/*
 * Command-line entry point: `app::Program` takes the arguments and calls `Drive`, which plays a
 * script file, or standard input when no path is given, through a `Driver`. A failing command ends
 * the run by an exception from `RunScript`.
 */
#include <fstream>
#include <iostream>

#include "app/program.h"
#include "driver/driver.h"
#include "driver/error_watch.h"
#include "driver/script.h"
#include "driver/temporary_folder.h"

namespace {

void Drive(app::Settings settings, const std::string& scriptPath) {
  std::ifstream file(scriptPath);
  // A stream opened on an empty path has failed too, so the path is tested first.
  if (!scriptPath.empty() && !file) throw std::runtime_error("Cannot read " + scriptPath);

  // Virtual time would leave a player's own progress dated in the future.
  const driver::TemporaryFolder scratch;
  // `scratch` is declared before the driver, so the folder outlives the game that writes to it.
  if (settings.dataDir.empty()) settings.dataDir = scratch.Path();

  // Stands before the driver, so that errors logged while the game is being set up count as well.
  const driver::ErrorWatch watch;
  driver::Driver driver(settings, std::chrono::system_clock::now());
  RunScript(driver, scriptPath.empty() ? std::cin : file);
  if (const size_t count = watch.Errors().size()) {
    throw std::runtime_error(fmt::format("the script ran to its end, but errors were logged: {}", count));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const app::Program program{
      .name = "quorvane-drive",
      .description =
          "Plays Quorvane with no window, on virtual time, by the lines of SCRIPT or standard input.\n"
          "Without --data-dir it starts as a new player and keeps nothing.",
      .argumentName = "SCRIPT",
      .footer =
          "Commands:\n" + driver::DescribeCommands() +
          "\nA target is a label or an object's name, in any case and with * for any characters. Names of\n"
          "objects above it may go before, as in Dialog/Ok, and #2 after it picks the second that fits.",
      .run = Drive};
  return program.Main(argc, argv);
}
