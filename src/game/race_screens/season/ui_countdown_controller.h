#pragma once

#include "game/prelude.h"

namespace game {

/// "3D 05H", or within the last day "05H 07M".
std::string FormatSeasonTime(int64_t seconds);
/// "05:05:09". The hours go on past 24.
std::string FormatClockTime(int64_t seconds);

/// A time that is left, beside a ring that fills and empties, a step at a time, for as long as there is any:
/// the season's end, a chest's time, or a countdown to a moment.
class UICountdownController : public Component {
  COMPONENT(UICountdownController, Component)

 public:
  // These two show so many seconds until they are next called, and ignore a time that is not positive.
  void EndOfSeason(float timestamp);
  void UpdateTime(float currentChestTime);
  /// Counts down to a moment, once every `updateInterval`, without showing whole days. Past it, it shows
  /// 00:00:00 and goes on.
  void StartCountdown(WallClock::TimePoint moment);

  void OnEnable() override;

  /// A countdown to `finalTime` is running.
  bool IsRunning = false;

 private:
  void StartSpinner();
  bool HasTimeLeft() const;
  int64_t SecondsToFinalTime() const;
  Routine CountDown();
  Routine SpinWhileRunning();
  /// Steps the ring's fill towards `target`, one step each `spinnerInterval`.
  Routine StepSpinnerTo(float target);

  Ref<Image> spinner;
  Ref<Text> timeText;
  /// Seconds between the countdown's updates.
  float updateInterval = 0.1f;
  /// Seconds between the ring's steps.
  float spinnerInterval = 0.1f;
  /// Seconds for the ring to fill, and as many again to empty.
  float spinnerCycleDuration = 10;

  WallClock::TimePoint finalTime;
  /// Seconds left at the countdown's last update.
  int64_t countdownStatus = 0;
  float currentTime = -1;
  bool isSpinnerRunning = false;
  RoutineHandle countdown;
};

}  // namespace game
