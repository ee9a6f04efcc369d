#include <cstdlib>
#include <thread>

#include <fmt/format.h>

#include "app/program.h"
#include "bench/timed_game.h"
#include "driver/temporary_folder.h"

namespace {

using namespace bench;

struct Race {
  int trackId;
  /// Empty for a race that counts only towards the memory figures, and of which few frames are drawn.
  std::string_view title;
};

/// The timed ones are a clear day and the two with the most weather.
constexpr Race RACES[] = {{101, "in the sun"},
                          {404, "at night, with snow and mist"},
                          {602, "in a storm, with snow and mist"},
                          {102, ""},
                          {202, ""},
                          {302, ""},
                          {501, ""},
                          {104, ""},
                          {203, ""},
                          {101, ""}};
constexpr int SPARSE_DRAWING = 30;
constexpr int SIMULATED_TRACK = 103;
constexpr float MENU_SECONDS = 5;

constexpr double FRAME_BUDGET = 16.7, OWN_CODE_BUDGET = 2, PROCESS_BUDGET = 15, DRAW_CALL_BUDGET = 60;
constexpr double MEMORY_BUDGET = 170, LAUNCH_BUDGET = 400, SIMULATION_BUDGET = 300;

enum class Limit { Most, Least };

void Report(std::string_view what, double value, std::string_view unit, double budget,
            Limit limit = Limit::Most) {
  const bool met = limit == Limit::Most ? value <= budget : value >= budget;
  fmt::print("  {:<54}{:>8.1f} {:<3} budget {:>5}{}\n", what, value, unit, budget, met ? "" : "  MISSED");
  std::fflush(stdout);
}

void ReportFrames(const Frames& frames) {
  Report("frame, 99th percentile (wall clock)", Percentile(frames.wall, 0.99), "ms", FRAME_BUDGET);
  Report("main thread: our code and Mesa's set-up (CPU, mean)", Mean(frames.mainThread), "ms",
         OWN_CODE_BUDGET);
  Report("whole process (CPU, mean)", Mean(frames.process), "ms", PROCESS_BUDGET);
  Report("draw calls, most in a frame", Percentile(frames.drawCalls, 1), "", DRAW_CALL_BUDGET);
}

void WarnOfLoad() {
  double load = 0;
  const unsigned processors = std::thread::hardware_concurrency();
  if (getloadavg(&load, 1) != 1 || load < processors / 2.0) return;
  fmt::print(
      "The machine is busy (load {:.1f} on {} processors): wall-clock figures say little, and processor\n"
      "times are raised by shared cores and caches.\n",
      load, processors);
}

void MeasureLaunchAndMenu(TimedGame& game, const Times& launch) {
  game.DrawFully();
  fmt::print("Launch\n");
  Report("from main to the first frame (wall clock)", (Times::Now() - launch).wall, "ms", LAUNCH_BUDGET);

  game.StartAsPlayer();
  game.Measure(1, [&] { game.Wait(1); });
  fmt::print("The home screen\n");
  ReportFrames(game.Measure(1, [&] { game.Wait(MENU_SECONDS); }));
}

void MeasureRaces(TimedGame& game) {
  std::vector<double> resident;
  for (const Race& race : RACES) {
    game.StartRace(race.trackId);
    const Frames frames = game.Measure(race.title.empty() ? SPARSE_DRAWING : 1, [&] { game.Autopilot(); });
    resident.push_back(ResidentMegabytes());
    if (race.title.empty()) continue;
    fmt::print("A race {} (track {}, {} frames)\n", race.title, race.trackId, frames.wall.size());
    ReportFrames(frames);
  }
  fmt::print("Memory, with the local server in the same process\n");
  Report("peak over ten races", PeakResidentMegabytes(), "MB", MEMORY_BUDGET);
  fmt::print("  at each finish, in MB: {:.0f}\n", fmt::join(resident, " "));
}

void MeasureSimulation(TimedGame& game) {
  game.StartRace(SIMULATED_TRACK);
  const Frames frames = game.Measure(0, [&] { game.Autopilot(); });
  fmt::print("A race with no drawing\n");
  Report("speed against real time, autopilot included (CPU)", TimedGame::FRAME * 1000 / Mean(frames.process),
         "x", SIMULATION_BUDGET, Limit::Least);
}

void Run(app::Settings settings, const std::string&) {
  const Times launch = Times::Now();
  const driver::TemporaryFolder scratch;
  settings.dataDir = scratch.Path();
  WarnOfLoad();

  TimedGame game(settings, std::chrono::system_clock::now());
  MeasureLaunchAndMenu(game, launch);
  MeasureRaces(game);
  MeasureSimulation(game);
}

}  // namespace

int main(int argc, char** argv) {
  const app::Program program{.name = "quorvane-bench",
                             .description =
                                 "Lets the autopilot race with no window, as a new player, and prints each "
                                 "figure beside its budget.",
                             .run = Run};
  return program.Main(argc, argv);
}
