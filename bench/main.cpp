#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "app/program.h"
#include "bench/timed_game.h"
#include "bench/virtual_display.h"
#include "driver/temporary_folder.h"
#include "local_server/http/traffic.h"
#include "local_server/local_server.h"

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

/// The menu screens with the most on them, by the tab that opens each.
constexpr std::pair<std::string_view, std::string_view> MENUS[] = {
    {"HomeTab", "home"}, {"DeckTab", "deck"}, {"ShopTab", "shop"}, {"EventsTab", "events"}};
constexpr float MENU_SETTLING_SECONDS = 1, MENU_SECONDS = 5;
/// A flick down the screen, which scrolls whatever list is there.
constexpr engine::Vec2 FLICK_FROM{0, -400}, FLICK{0, 800};

constexpr double FRAME_BUDGET = 16.7, OWN_CODE_BUDGET = 2, PROCESS_BUDGET = 15, DRAW_CALL_BUDGET = 60;
constexpr double MEMORY_BUDGET = 170, LAUNCH_BUDGET = 400, SIMULATION_BUDGET = 300;
/// How far the resident memory may wander between finishes and still count as flat.
constexpr double MEMORY_NOISE = 1;
/// Past the floor that the spacing of requests sets.
constexpr double WARM_LAUNCH_MARGIN = 1;
/// Between the starts of two requests; the game's own rule.
constexpr double REQUEST_SPACING = 0.4;
constexpr double CLEAN_BUILD_BUDGET = 300, REBUILD_BUDGET = 10;

/// What the child process that times a warm launch is told to do.
constexpr std::string_view WARM_LAUNCH = "warm-launch";
/// Only the timed races, for trying a change to the drawing quickly.
constexpr std::string_view RACES_ONLY = "races";
/// What the child process that times a race in a window is told to do.
constexpr std::string_view IN_WINDOW = "window";
constexpr int WINDOW_TRACK = 101;
/// Between two frames coming on screen; at 60 a second they come every 16.7 ms.
constexpr double SHOWN_BUDGET = 17.5, LATE_FRAME = 19;
/// Room round the game's window, which the game would shrink to fit a smaller screen.
constexpr engine::PixelSize VIRTUAL_SCREEN{720, 1080};
constexpr const char* BUILD_TIMES_FILE = "build/build-times.txt";

enum class Limit { Most, Least };

void Report(std::string_view what, double value, std::string_view unit, double budget,
            Limit limit = Limit::Most) {
  const bool met = limit == Limit::Most ? value <= budget : value >= budget;
  fmt::print("  {:<58}{:>8.1f} {:<3} budget {:>5}{}\n", what, value, unit, budget, met ? "" : "  MISSED");
  std::fflush(stdout);
}

void ReportUnmeasured(std::string_view what, std::string_view why) {
  fmt::print("  {:<58}not measured: {}\n", what, why);
}

enum class Scene { Menu, Race };

void ReportFrames(const Frames& frames, Scene scene) {
  Report("frame, 99th percentile (wall clock)", Percentile(frames.wall, 0.99), "ms", FRAME_BUDGET);
  Report("our code: update, layout, batching (99th percentile)", Percentile(frames.ownCode, 0.99), "ms",
         OWN_CODE_BUDGET);
  fmt::print("  {:<58}{:>8.1f} ms\n", "  the same, mean", Mean(frames.ownCode));
  fmt::print("  {:<58}{:>8.1f} ms\n", "  the main thread with the driver's calls, mean",
             Mean(frames.mainThread));
  // The budget for all threads together is a race's.
  if (scene == Scene::Race) {
    Report("whole process (CPU, mean)", Mean(frames.process), "ms", PROCESS_BUDGET);
  } else {
    fmt::print("  {:<58}{:>8.1f} ms\n", "whole process (CPU, mean)", Mean(frames.process));
  }
  Report("draw calls, most in a frame", Percentile(frames.drawCalls, 1), "", DRAW_CALL_BUDGET);
}

void WarnOfLoad() {
  double load = 0;
  const unsigned processors = std::thread::hardware_concurrency();
  if (getloadavg(&load, 1) != 1) return;
  fmt::print("Load {:.1f} on {} processors at the start.\n", load, processors);
  if (load < processors / 2.0) return;
  fmt::print(
      "The machine is busy: wall-clock figures say little, and processor times are raised by shared cores "
      "and\n"
      "caches.\n");
}

void MeasureLaunch(TimedGame& game, const Times& launch) {
  game.DrawFully();
  fmt::print("Launch\n");
  Report("from main to the first frame (wall clock)", (Times::Now() - launch).wall, "ms", LAUNCH_BUDGET);
}

/// The busiest is the one with the slowest frames.
void MeasureMenus(TimedGame& game) {
  game.StartAsPlayer();
  std::map<double, std::string_view> slowest;
  for (const auto& [tab, name] : MENUS) {
    game.Tap(std::string(tab));
    game.Wait(MENU_SETTLING_SECONDS);
    const Frames frames = game.Measure(1, [&] {
      game.DragFrom(FLICK_FROM, FLICK);
      game.Wait(MENU_SECONDS);
    });
    fmt::print("The {} screen, flicked once\n", name);
    ReportFrames(frames, Scene::Menu);
    slowest[Percentile(frames.wall, 0.99)] = name;
  }
  fmt::print("  The busiest menu screen is the {}.\n", slowest.rbegin()->second);
  game.Tap("HomeTab");
}

void ReportMemory(const std::vector<double>& resident) {
  fmt::print("Memory, with the local server in the same process\n");
  Report("peak over ten races", PeakResidentMegabytes(), "MB", MEMORY_BUDGET);
  const auto [least, most] = std::minmax_element(resident.begin() + 1, resident.end());
  Report(fmt::format("spread of the finishes from the second on (noise {:.0f} MB)", MEMORY_NOISE),
         *most - *least, "MB", MEMORY_NOISE);
  fmt::print("  at each finish, in MB: {:.1f}\n", fmt::join(resident, " "));
}

void MeasureRaces(TimedGame& game, bool timedOnly = false) {
  std::vector<double> resident;
  for (const Race& race : RACES) {
    if (timedOnly && race.title.empty()) continue;
    game.StartRace(race.trackId);
    const Frames frames = game.Measure(race.title.empty() ? SPARSE_DRAWING : 1, [&] { game.Autopilot(); });
    resident.push_back(ResidentMegabytes());
    if (race.title.empty()) continue;
    fmt::print("A race {} (track {}, {} frames)\n", race.title, race.trackId, frames.wall.size());
    ReportFrames(frames, Scene::Race);
  }
  if (!timedOnly) ReportMemory(resident);
}

void MeasureSimulation(TimedGame& game) {
  game.StartRace(SIMULATED_TRACK);
  const Frames frames = game.Measure(0, [&] { game.Autopilot(); });
  fmt::print("A race with no drawing\n");
  Report("speed against real time, autopilot included (CPU)", TimedGame::FRAME * 1000 / Mean(frames.process),
         "x", SIMULATION_BUDGET, Limit::Least);
}

/// In a process of its own, over the data that the first launch left, as a player would launch again.
void MeasureWarmLaunch(const app::Settings& settings) {
  std::fflush(stdout);
  const std::string command = fmt::format("'/proc/{}/exe' --data-dir '{}' --size {} {}", getpid(),
                                          settings.dataDir, settings.size, WARM_LAUNCH);
  if (std::system(command.c_str()) != 0) {
    fmt::print("Launch again\n");
    ReportUnmeasured("to the home screen", "the second launch failed");
  }
}

void TimeWarmLaunch(const app::Settings& settings) {
  const Times launch = Times::Now();
  TimedGame game(settings, std::chrono::system_clock::now());
  std::atomic<int> requests = 0;
  game.Server().traffic().Observe([&](const local_server::Exchange& exchange) {
    if (exchange.path == "/graphql") ++requests;
  });
  game.AwaitMenu();
  const double seconds = engine::Time::RealTime();
  const double floor = std::max(0, requests - 1) * REQUEST_SPACING;
  fmt::print("Launch again\n");
  Report(fmt::format("to the home screen (game clock; {} requests, floor {:.1f} s)", requests.load(), floor),
         seconds, "s", floor + WARM_LAUNCH_MARGIN);
  fmt::print("  the same, wall clock{:>44.1f} s\n", (Times::Now() - launch).wall / 1000);
}

/// In a process of its own, whose window and pacing are the game's, and on a display of its own where there
/// is none.
void MeasureWindow(const app::Settings& settings) {
  std::fflush(stdout);
  const driver::TemporaryFolder scratch;
  std::optional<VirtualDisplay> display;
  if (!std::getenv("DISPLAY")) {
    try {
      display.emplace(VIRTUAL_SCREEN);
    } catch (const std::exception& error) {
      fmt::print("A race in a window\n");
      return ReportUnmeasured("interval between shown frames", error.what());
    }
    setenv("DISPLAY", display->Name().c_str(), 1);
  }
  const std::string command = fmt::format("'/proc/{}/exe' --data-dir '{}' --size {} {}", getpid(),
                                          scratch.Path().string(), settings.size, IN_WINDOW);
  if (std::system(command.c_str()) != 0) {
    fmt::print("A race in a window\n");
    ReportUnmeasured("interval between shown frames", "the game in a window failed");
  }
  if (display) unsetenv("DISPLAY");
}

void TimeWindow(const app::Settings& settings) {
  TimedGame game(settings, std::chrono::system_clock::now(), true);
  game.StartAsPlayer();
  game.StartRace(WINDOW_TRACK);
  const Shown shown = game.MeasureShown([&] { game.Autopilot(); });
  const auto late =
      std::ranges::count_if(shown.intervals, [](double interval) { return interval > LATE_FRAME; });
  fmt::print("The race in the sun (track {}) in a window on display {}, {} frames shown\n", WINDOW_TRACK,
             std::getenv("DISPLAY"), shown.intervals.size() + 1);
  Report("interval between shown frames, 99th percentile", Percentile(shown.intervals, 0.99), "ms",
         SHOWN_BUDGET);
  Report(fmt::format("intervals over {:.0f} ms", LATE_FRAME), static_cast<double>(late), "", 0);
  fmt::print("  {:<58}{:>8.1f}\n", "frames a second", 1000 / Mean(shown.intervals));
  Report("whole process (CPU, mean)", shown.process, "ms", PROCESS_BUDGET);
}

/// `scripts/build-times` measures them, as they take a build of their own.
void ReportBuildTimes() {
  fmt::print("Building, on 8 cores without the compiler cache\n");
  std::ifstream file(BUILD_TIMES_FILE);
  std::map<std::string, std::string> figures;
  for (std::string key, value; file >> key >> value;) figures[key] = value;
  if (!figures.contains("clean") || !figures.contains("rebuild")) {
    ReportUnmeasured("clean release build", "run scripts/build-times");
    ReportUnmeasured("rebuild after one .cpp", "run scripts/build-times");
    return;
  }
  Report("clean release build", std::stod(figures["clean"]), "s", CLEAN_BUILD_BUDGET);
  Report("rebuild after one .cpp", std::stod(figures["rebuild"]), "s", REBUILD_BUDGET);
  fmt::print("  measured by scripts/build-times at {}, at load {}\n", figures["measured"], figures["load"]);
}

void Run(app::Settings settings, const std::string& part) {
  if (part == WARM_LAUNCH) return TimeWarmLaunch(settings);
  if (part == IN_WINDOW) return TimeWindow(settings);
  if (!part.empty() && part != RACES_ONLY)
    throw std::invalid_argument(fmt::format("There is no part called \"{}\".", part));

  const Times launch = Times::Now();
  const driver::TemporaryFolder scratch;
  settings.dataDir = scratch.Path();
  WarnOfLoad();
  {
    TimedGame game(settings, std::chrono::system_clock::now());
    MeasureLaunch(game, launch);
    if (part == RACES_ONLY) {
      game.StartAsPlayer();
      MeasureRaces(game, true);
    } else {
      MeasureMenus(game);
      MeasureRaces(game);
      MeasureSimulation(game);
    }
  }
  if (part != RACES_ONLY) MeasureWarmLaunch(settings);
  MeasureWindow(settings);
  if (part != RACES_ONLY) ReportBuildTimes();
}

}  // namespace

int main(int argc, char** argv) {
  const app::Program program{.name = "quorvane-bench",
                             .description =
                                 "Lets the autopilot race with no window and then in one, as a new player, "
                                 "and prints each figure beside "
                                 "its budget.",
                             .argumentName = "PART",
                             .footer = fmt::format("PART \"{}\" times only the races in the sun, at night "
                                                   "and in the storm, and the first of them in a "
                                                   "window. \"{}\" and \"{}\" are for the bench itself: they "
                                                   "time a second launch over --data-dir, and a "
                                                   "race in a window.",
                                                   RACES_ONLY, WARM_LAUNCH, IN_WINDOW),
                             .run = Run};
  return program.Main(argc, argv);
}
