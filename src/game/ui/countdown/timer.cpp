/*
 * Rewrites a label about once a second from a single routine. The time left is worked out anew
 * from the starting moment on each pass, so late wake-ups do not add up.
 */
#include "game/ui/countdown/timer.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace game {

DESCRIBE(Timer) {
  FIELDS(timeText, timeFormat);
}

void Timer::StartCountDown(double seconds) {
  if (!Owner().IsActiveInHierarchy()) return;
  StopAllRoutines();
  StartRoutine(CountDown(seconds));
}

Routine Timer::CountDown(double seconds) {
  const double start = Time::RealTime();
  for (double remaining = seconds; remaining > 0;) {
    remaining = seconds - (Time::RealTime() - start);
    timeText->text = FormatRemainingTime(remaining, timeFormat);
    co_await WaitForSeconds(1);
  }
}

}  // namespace game
