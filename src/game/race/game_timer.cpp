/*
 * Keeps the clock of a run and couples the time scale to the fixed step.
 */
#include "game/race/game_timer.h"

#include "engine/core/time.h"
#include "game/race/game_events.h"
#include "game/race/race_time.h"

namespace game {

void GameTimer::Tick() {
  mainGameTimer += engine::Time::DeltaTime();
}

void GameTimer::StartSlowMotion(bool doSlowMotion) {
  // The new state is stored before the event is raised, and repeating the same state raises
  // nothing.
  if (std::exchange(isInSlowMotion, doSlowMotion) != doSlowMotion) GameEvents::OnNoInput.Raise(doSlowMotion);
}

std::string GameTimer::ConvertDBTime(std::string_view time) {
  const auto seconds = RaceTime::Parse(time);
  if (!seconds) return "N/A";
  return *seconds > 0 ? RaceTime::Display(*seconds) : "dnf";
}

void SetRaceTimeScale(float scale) {
  engine::Time::SetTimeScale(scale);
  // At a scale of 0.5 a step covers half the game time and so takes the same real time.
  engine::Time::SetFixedDeltaTime(scale * engine::Time::DEFAULT_FIXED_STEP);
}

}  // namespace game
