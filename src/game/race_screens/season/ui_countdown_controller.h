#pragma once

#include "game/prelude.h"

namespace game {

/// "3D 05H", or within the last day "05H 07M".
std::string FormatSeasonTime(int64_t seconds);

/// The time that the season still runs, beside a ring that fills and empties, a step at a time.
class UICountdownController : public Component {
  COMPONENT(UICountdownController, Component)

 public:
  /// Shows so many seconds until it is next called, and ignores a time that is not positive.
  void EndOfSeason(float timestamp);
  void OnEnable() override { isSpinnerRunning = false; }

 private:
  Routine SpinWhileRunning();
  /// Steps the ring's fill towards `target`, one step each `spinnerInterval`.
  Task<> StepSpinnerTo(float target);

  Ref<Image> spinner;
  Ref<Text> timeText;
  /// Seconds between the ring's steps.
  float spinnerInterval = 0.1f;
  /// Seconds for the ring to fill, and as many again to empty.
  float spinnerCycleDuration = 10;

  float currentTime = -1;
  bool isSpinnerRunning = false;
};

}  // namespace game
