#pragma once

#include "game/prelude.h"

namespace game {

/// "3D 05H", or within the last day "05H 07M".
std::string FormatSeasonTime(int64_t seconds);
/// "05:05:09". The hours go on past 24.
std::string FormatClockTime(int64_t seconds);

/// A time that is left, beside a ring that fills and empties for as long as there is any.
class UICountdownController : public Component {
  COMPONENT(UICountdownController, Component)

 public:
  // These two show a number of seconds until they are next called, and ignore any that is not positive.
  void EndOfSeason(float timestamp);
  void UpdateTime(float currentChestTime);
  /// Counts down to a moment, without showing whole days.
  void StartCountdown(WallClock::TimePoint moment);

  void Update() override;

 private:
  int64_t SecondsToFinalTime() const;
  void TurnSpinner();

  Ref<Image> spinner;
  Ref<Text> timeText;
  /// Seconds for the ring to fill, and as many again to empty.
  float spinnerCycleDuration = 10;

  std::optional<WallClock::TimePoint> finalTime;
  float currentTime = -1;
  /// 0 to 1 while the ring fills, and on to 2 while it empties.
  float spinnerPhase = 0;
};

}  // namespace game
