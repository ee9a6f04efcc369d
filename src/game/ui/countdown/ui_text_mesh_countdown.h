#pragma once

#include <functional>

#include "game/prelude.h"
#include "game/ui/countdown/time_format.h"

namespace game {

/// A text that counts down by the wall clock, so it catches up after its object was inactive.
class UITextMeshCountdown : public Component {
  COMPONENT(UITextMeshCountdown, Component)

 public:
  /// Replaces any running countdown; a duration of 0 or less is ignored.
  void CountdownForDuration(double seconds, TimeFormat format, std::function<void()> onEndTimeout = nullptr);
  /// Replaces any running countdown; a timestamp of 0 or less is ignored.
  void CountdownTillUnixTimestamp(int64_t unixTimestamp, TimeFormat format, bool activeSpinner);
  /// Writes a fixed duration, such as "1.5h". Only `StringFormat_Chest` has such a form.
  void SetTimeToText(double seconds, TimeFormat format);

  void Awake() override;
  void Update() override;

  Ref<Text> timeText;

 private:
  void Finish();
  void TurnSpinner();

  /// Seconds for the spinner to drain or to refill.
  float spinnerCycleDuration = 10;
  Ref<Image> spinner;
  TimeFormat timeFormat = TimeFormat::DecimalFormat_Chest;
  std::function<void()> onCountedDown;
  /// Seconds since 1970.
  double targetTime = 0;
  bool running = false;
  bool useSpinner = false;
  bool draining = false;
};

}  // namespace game
