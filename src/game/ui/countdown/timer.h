#pragma once

#include "game/prelude.h"
#include "game/ui/countdown/time_format.h"

namespace game {

/// A text that counts down once a second, in real time since launch. It stops when its object is deactivated.
class Timer : public Component {
  COMPONENT(Timer, Component)

 public:
  /// Replaces any running countdown. Does nothing while the object is inactive.
  void StartCountDown(double seconds);

  Ref<Text> timeText;
  TimeFormat timeFormat = TimeFormat::DecimalFormat_Chest;

 private:
  Routine CountDown(double seconds);
};

}  // namespace game
