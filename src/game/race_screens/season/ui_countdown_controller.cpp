/*
 * Shows remaining time as text beside a ring that fills and empties. EndOfSeason and UpdateTime
 * display a number of seconds handed in by the caller, while StartCountdown counts down to a
 * moment by itself. All three start the same ring, which runs while HasTimeLeft holds, so they
 * store their time before calling StartSpinner.
 */
#include "game/race_screens/season/ui_countdown_controller.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

constexpr int64_t MINUTE = 60;
constexpr int64_t HOUR = 60 * MINUTE;
constexpr int64_t DAY = 24 * HOUR;

}  // namespace

std::string FormatSeasonTime(int64_t seconds) {
  // From a full day on, minutes give way to days: 5400 seconds read "01H 30M" and 90000 read "1D
  // 01H".
  if (seconds < DAY) return fmt::format("{:02}H {:02}M", seconds / HOUR, seconds % HOUR / MINUTE);
  return fmt::format("{}D {:02}H", seconds / DAY, seconds % DAY / HOUR);
}

std::string FormatClockTime(int64_t seconds) {
  // Hours are not wrapped into days: 3725 seconds give 01:02:05 and 100000 give 27:46:40.
  return fmt::format("{:02}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

DESCRIBE(UICountdownController) {
  FIELDS(spinner, timeText, updateInterval, spinnerInterval, spinnerCycleDuration);
}

void UICountdownController::EndOfSeason(float timestamp) {
  // Zero or less is ignored, and the earlier text and time stay.
  if (timestamp <= 0) return;
  timeText->text = FormatSeasonTime(static_cast<int64_t>(timestamp));
  currentTime = timestamp;
  StartSpinner();
}

void UICountdownController::UpdateTime(float currentChestTime) {
  if (currentChestTime <= 0) return;
  if (currentChestTime != currentTime)
    timeText->text = FormatClockTime(static_cast<int64_t>(currentChestTime));
  // Before the ring starts, which otherwise finds no time on a first call and stays still.
  currentTime = currentChestTime;
  StartSpinner();
}

void UICountdownController::StartCountdown(WallClock::TimePoint moment) {
  IsRunning = true;
  finalTime = moment;
  countdownStatus = SecondsToFinalTime();
  Log::Info("Countdown starting - CountdownStatus: {}",
            FormatClockTime(std::max<int64_t>(countdownStatus, 0)));
  StartSpinner();
  // The earlier routine must stop first, or two loops would write the same text.
  countdown.Stop();
  countdown = StartRoutine(CountDown());
}

void UICountdownController::OnEnable() {
  // The routines stopped as the object was hidden.
  isSpinnerRunning = false;
  // Only a countdown to a moment resumes by itself; a season or chest time waits for its caller's
  // next call.
  if (!IsRunning) return;
  StartSpinner();
  if (timeText->Owner().IsActiveInHierarchy()) countdown = StartRoutine(CountDown());
}

void UICountdownController::StartSpinner() {
  // The flag keeps a second routine from driving the same ring.
  if (!isSpinnerRunning && spinner->Owner().IsActiveInHierarchy()) StartRoutine(SpinWhileRunning());
}

bool UICountdownController::HasTimeLeft() const {
  return currentTime > 0 || (IsRunning && countdownStatus > 0);
}

int64_t UICountdownController::SecondsToFinalTime() const {
  // Floor rounds down on both sides of zero: half a second before the moment gives 0, half a
  // second after it gives -1. Callers therefore clamp to 0 before formatting.
  return std::chrono::floor<std::chrono::seconds>(finalTime - WallClock::Now()).count();
}

Routine UICountdownController::CountDown() {
  while (IsRunning) {
    // Taken from the clock on each pass, so late wake-ups do not add up to an error.
    countdownStatus = SecondsToFinalTime();
    timeText->text = FormatClockTime(std::max<int64_t>(countdownStatus, 0) % DAY);
    co_await WaitForSeconds(updateInterval);
  }
}

Routine UICountdownController::SpinWhileRunning() {
  // A season or chest time, once shown, stays positive: the ring turns for as long as the controller is
  // enabled.
  while (HasTimeLeft()) {
    isSpinnerRunning = true;
    spinner->fillReversed = false;
    spinner->fillAmount = 0;
    co_await StepSpinnerTo(1);
    spinner->fillReversed = true;
    co_await StepSpinnerTo(0);
  }
  spinner->fillAmount = 1;
  isSpinnerRunning = false;
}

Routine UICountdownController::StepSpinnerTo(float target) {
  // The step takes its sign from the direction. With an interval of 0.05 and a duration of 1, the
  // ring moves by 0.05 and needs about 20 steps each way.
  const float step = std::copysign(spinnerInterval / spinnerCycleDuration, target - spinner->fillAmount);
  while (step > 0 ? spinner->fillAmount < target : spinner->fillAmount > target) {
    spinner->fillAmount += step;
    co_await WaitForSeconds(spinnerInterval);
  }
  // The last step can overshoot, so the exact target is set at the end.
  spinner->fillAmount = target;
}

}  // namespace game
