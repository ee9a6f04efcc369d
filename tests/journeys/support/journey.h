#pragma once

#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/temporary_folder.h"
#include "journeys/support/session.h"

namespace journeys {

/// A player's story over one or more launches of the real game, with its real server, on one device.
///
///     TEST_F(Journey, ...) {
///       Play([&](Session& game) { game.Tap("Collect"); Keep("coins", game.TextOf("Coins")); });
///       Skip(3h);
///       Play([&](Session& game) { EXPECT_EQ(game.TextOf("Coins"), Kept("coins")); });
///     }
class Journey : public testing::Test {
 protected:
  Journey();

  /// Launches the game, runs `story` and quits. No frame has run when it begins, so the server can be
  /// arranged first. The game has process-wide state, so each launch is a child process: what `story` writes
  /// to its captures is lost, and `Keep` is the way out. After a failure, later launches are left out.
  void Play(const std::function<void(Session& game)>& story);
  /// As `Play`, but the launch ends as a phone ends a game that it needs the memory of: the process is
  /// killed (SIGKILL) right after `story`, so nothing is saved, answered or closed on the way out.
  void PlayAndKill(const std::function<void(Session& game)>& story);

  /// Time passes between launches.
  void Skip(std::chrono::seconds duration) { now += duration; }

  void Keep(const std::string& name, const std::string& value) const;
  void Keep(const std::string& name, int64_t value) const { Keep(name, std::to_string(value)); }
  std::string Kept(const std::string& name) const;
  int64_t KeptNumber(const std::string& name) const { return std::stoll(Kept(name)); }

  /// For the next launch. With an empty `scene` nothing is loaded.
  app::Settings settings;
  /// When the next launch begins.
  engine::WallClock::TimePoint now;
  /// Whether the next launches, when run by root, may open any file, as root may. Without, they may open
  /// only what the modes of the files allow, as any other user.
  bool overridesFileModes = true;

 private:
  enum class Ending { Quit, Killed };

  void Run(const std::function<void(Session& game)>& story, Ending ending);
  void Launch(const std::function<void(Session& game)>& story, Ending ending);

  driver::TemporaryFolder folder;
};

}  // namespace journeys
