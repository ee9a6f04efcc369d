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
  if (seconds < DAY) return fmt::format("{:02}H {:02}M", seconds / HOUR, seconds % HOUR / MINUTE);
  return fmt::format("{}D {:02}H", seconds / DAY, seconds % DAY / HOUR);
}

DESCRIBE(UICountdownController) {
  FIELDS(spinner, timeText, spinnerInterval, spinnerCycleDuration);
}

void UICountdownController::EndOfSeason(float timestamp) {
  if (timestamp <= 0) return;
  timeText->text = FormatSeasonTime(static_cast<int64_t>(timestamp));
  currentTime = timestamp;
  if (!isSpinnerRunning && spinner->Owner().IsActiveInHierarchy()) StartRoutine(SpinWhileRunning());
}

Routine UICountdownController::SpinWhileRunning() {
  // A season time, once shown, stays positive: the ring turns for as long as the controller is enabled.
  while (currentTime > 0) {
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

Task<> UICountdownController::StepSpinnerTo(float target) {
  const float step = std::copysign(spinnerInterval / spinnerCycleDuration, target - spinner->fillAmount);
  while (step > 0 ? spinner->fillAmount < target : spinner->fillAmount > target) {
    spinner->fillAmount += step;
    co_await WaitForSeconds(spinnerInterval);
  }
  spinner->fillAmount = target;
}

}  // namespace game
