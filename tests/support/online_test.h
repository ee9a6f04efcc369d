#pragma once

#include <filesystem>
#include <thread>

#include "engine/async/background.h"
#include "engine/io/device.h"
#include "engine/io/encoding.h"
#include "engine/scene/scene.h"
#include "game/core/game_config.h"
#include "game/server/connection_panel.h"
#include "local_server/local_server.h"
#include "support/game_test.h"

namespace game {

/// A running engine with a data folder of its own, and a local server that it reaches over real HTTP.
/// The game's time stands still while the server works.
class OnlineTest : public GameTest {
 protected:
  using Fault = local_server::Fault;

  /// With `ownContent` the server hands out what the test writes into `folder / "content"`.
  explicit OnlineTest(bool ownContent = false)
      : server({.contentDir = ownContent ? folder / "content" : local_server::DefaultContentDir()}) {
    Config().serverUrl = server.Url();
  }

  local_server::Traffic& Traffic() { return server.traffic(); }

  /// Whether `condition` came true within `seconds` of the game's time.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 60) {
    for (const double end = Time::RealTime() + seconds; !condition() && Time::RealTime() < end; Frames()) {
      Background::WaitForYoungJobs(patience);
    }
    return condition();
  }

  void RunFor(float seconds) {
    RunUntil([] { return false; }, seconds);
  }

  template <class T>
  T Await(Task<T> task) {
    if (!RunUntil([&] { return task.IsDone(); })) throw std::runtime_error("The task did not end");
    return task.Result();
  }

  /// Calls `send` and returns once the server has its request, and keeps the answer back. The game's time
  /// runs freely until `WaitForAborts`.
  template <class Send>
  auto Stalled(const std::string& subject, Send send) {
    RunFor(1);
    Traffic().Spoil(subject, {.hold = true});
    const int before = Traffic().Count(subject);
    const auto task = send();
    while (Traffic().Count(subject) == before) std::this_thread::yield();
    patience = {};
    return task;
  }

  /// For a stalled request that has been aborted: time waits for the network again.
  void WaitForAborts() { patience = PATIENCE; }

  static size_t ConnectionPanels() { return Scenes::FindAll<ConnectionPanel>().size(); }
  static void PressRetry() { Scenes::FindFirst<ConnectionPanel>()->OnRetryPressed(); }

  local_server::LocalServer server;

 private:
  static constexpr std::chrono::milliseconds PATIENCE{20'000};

  std::chrono::milliseconds patience = PATIENCE;
};

}  // namespace game
