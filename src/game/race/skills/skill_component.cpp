/*
 * Turns race events into temporary changes of the skier's parameters. Arming a component stores
 * its recipe and subscribes it; from then on ApplySkill makes the changes and NeglectSkill takes
 * them back, either on the withdrawing event or when the timer runs out. Both depend on
 * `preparedForApply`, which a timed application closes and ResetSkill opens again, at once or
 * after the cool-down.
 */
#include "game/race/skills/skill_component.h"

#include "engine/async/waits.h"
#include "engine/core/time.h"
#include "game/race/game_events.h"

namespace game {

void SkillComponent::Arm(SkillRecipe skillRecipe, SkierParameters& skierParameters,
                         const TrackCounters& counters) {
  recipe = std::move(skillRecipe);
  parameters = &skierParameters;
  track = &counters;
  for (const EventComponent& event : recipe.eventComponents) {
    GameEvents::SubscribeAction(event.gameEventId, this, &SkillComponent::ApplySkill);
    if (event.unsetGameEventId != GameEvents::NONE) {
      GameEvents::SubscribeAction(event.unsetGameEventId, this, &SkillComponent::NeglectSkill);
    }
  }
}

void SkillComponent::ApplySkill() {
  if (!preparedForApply) return;
  if (recipe.invoker && CheckCondition()) NeglectSkill();
  for (PhysicComponent& change : recipe.physicComponents) change.Set(*parameters);
  // With a timer of 5 and a cool-down of 10, further events are ignored for about 15 seconds,
  // unless a withdrawing event comes first. Without a timer the flag stays open, and a repeated
  // event finds the changes already set.
  if (recipe.timer) {
    preparedForApply = false;
    StartRoutine(CountDown(*recipe.timer, &SkillComponent::NeglectSkill));
  }
  if (recipe.invoker) StartRoutine(CountDown(*recipe.invoker, &SkillComponent::ApplySkill));
}

void SkillComponent::NeglectSkill() {
  for (PhysicComponent& change : recipe.physicComponents) change.Unset(*parameters);
  if (recipe.coolDown) {
    StartRoutine(CountDown(*recipe.coolDown, &SkillComponent::ResetSkill));
  } else {
    ResetSkill();
  }
}

bool SkillComponent::CheckCondition() const {
  return std::ranges::all_of(recipe.conditionComponents, [this](const ConditionComponent& condition) {
    return condition.CheckCondition(*track);
  });
}

// Checks the time before each wait, so 0 seconds calls `then` without a step, and 0.05 seconds at
// steps of 0.02 takes three.
engine::Routine SkillComponent::CountDown(float seconds, void (SkillComponent::*then)()) {
  for (float elapsed = 0; elapsed < seconds; elapsed += engine::Time::DeltaTime())
    co_await engine::NextFixedStep();
  (this->*then)();
}

void SkillApplicator::ApplySkills(engine::Object& skier, const std::vector<std::string>& definitions,
                                  SkierParameters& parameters, const TrackCounters& track) {
  for (const std::string& definition : definitions) {
    if (auto recipe = SkillRecipe::Parse(definition)) {
      skier.Add<SkillComponent>()->Arm(std::move(*recipe), parameters, track);
    } else {
      engine::Log::Error("Skipping a skill with the malformed definition \"{}\"", definition);
    }
  }
}

}  // namespace game
