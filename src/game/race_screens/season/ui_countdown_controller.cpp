#include "game/race_screens/season/ui_countdown_controller.h"

#include <cmath>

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

std::string FormatClockTime(int64_t seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / HOUR, seconds % HOUR / MINUTE, seconds % MINUTE);
}

DESCRIBE(UICountdownController) {
  FIELDS(spinner, timeText, spinnerCycleDuration);
}

void UICountdownController::EndOfSeason(float timestamp) {
  if (timestamp <= 0) return;
  currentTime = timestamp;
  timeText->text = FormatSeasonTime(static_cast<int64_t>(timestamp));
}

void UICountdownController::UpdateTime(float currentChestTime) {
  if (currentChestTime <= 0) return;
  currentTime = currentChestTime;
  timeText->text = FormatClockTime(static_cast<int64_t>(currentChestTime));
}

void UICountdownController::StartCountdown(WallClock::TimePoint moment) {
  finalTime = moment;
  Log::Info("Countdown starting - CountdownStatus: {}", FormatClockTime(SecondsToFinalTime()));
}

void UICountdownController::Update() {
  if (finalTime) timeText->text = FormatClockTime(SecondsToFinalTime() % DAY);
  if (currentTime > 0 || SecondsToFinalTime() > 0) {
    TurnSpinner();
  } else {
    spinner->fillAmount = 1;
  }
}

int64_t UICountdownController::SecondsToFinalTime() const {
  if (!finalTime) return 0;
  return std::max<int64_t>(std::chrono::floor<std::chrono::seconds>(*finalTime - WallClock::Now()).count(),
                           0);
}

void UICountdownController::TurnSpinner() {
  spinnerPhase = std::fmod(spinnerPhase + Time::DeltaTime() / spinnerCycleDuration, 2.f);
  spinner->fillReversed = spinnerPhase > 1;
  spinner->fillAmount = 1 - std::abs(spinnerPhase - 1);
}

}  // namespace game
