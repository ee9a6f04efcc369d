// Plays a whole career without purchases, to see whether the tables pace it well.

#include "app/program.h"
#include "career/career.h"
#include "driver/driver.h"
#include "driver/error_watch.h"
#include "driver/temporary_folder.h"

namespace {

// Settings come in by value, so pointing the data folder at the scratch one leaves the caller's
// copy alone. Locals are destroyed in reverse order: the driver goes first, and the temporary
// folder outlives the application that uses it.
void Play(app::Settings settings, const std::string& skill) {
  const driver::TemporaryFolder scratch;
  settings.dataDir = scratch.Path();
  const driver::ErrorWatch watch;
  driver::Driver driver(settings, std::chrono::system_clock::now());
  // Text that does not start with a number makes std::stof throw; a number outside 0 to 1 is
  // rejected by PlayCareer.
  const career::Progress progress = career::PlayCareer(
      driver, driver.StartAsPlayer(), skill.empty() ? career::USUAL_SKILL : std::stof(skill));
  fmt::print("{} errors logged\n", watch.Errors().size());
  // Comes after the error count, so that a stalled career still prints it.
  if (!progress.finished) throw std::runtime_error("the career stalled");
}

}  // namespace

int main(int argc, char** argv) {
  const app::Program program{
      .name = "quorvane-career",
      .description =
          "Plays a new account's career without purchases until the last resort of every mode is open.\n"
          "The autopilot races at SKILL, from 0 to 1 (0.6 when left out), the next unbeaten task with\n"
          "the best card; chests are opened as they unlock, and whatever it can afford is upgraded.",
      .argumentName = "SKILL",
      .footer = "It prints every race, and the race at which each level and resort was reached.",
      .run = Play};
  return program.Main(argc, argv);
}
