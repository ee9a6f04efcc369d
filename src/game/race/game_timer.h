#pragma once

#include <string>
#include <string_view>

namespace game {

/// The clock of one run. It counts fixed steps of game time, so slow motion slows it.
class GameTimer {
 public:
  /// Seconds, without penalties.
  float mainGameTimer = 0;

  void Tick();
  /// Switches the slow motion for a lifted finger, and announces a change.
  void StartSlowMotion(bool doSlowMotion);

  /// A server time for the screen: "1:05.40", "dnf" for no time at all, or "N/A" for anything unreadable.
  static std::string ConvertDBTime(std::string_view time);

 private:
  bool isInSlowMotion = false;
};

/// Sets the time scale and, with it, the fixed step, so that a race always takes 60 steps per real second.
void SetRaceTimeScale(float scale);

}  // namespace game
