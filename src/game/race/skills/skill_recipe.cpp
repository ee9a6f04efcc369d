/*
 * Translates a skill's definition text into a recipe and carries out its parts. Parse splits the
 * text into pairs of id and value, and AddComponent looks each id up in the catalogue to decide
 * which list or timer receives it. The physics parts then add to and subtract from fields of
 * SkierParameters, and the conditions compare track counters with their value.
 */
#include "game/race/skills/skill_recipe.h"

#include <map>

#include "game/race/game_events.h"
#include "game/race/number_text.h"
#include "game/race/skier/skier_parameters.h"
#include "game/race/track/track.h"

namespace game {
namespace {

using enum GameEvents::GameEventsActions;
using enum ConditionComponent::ConditionVariable;

/// The catalogue. A skill that begins on ice or in deep snow ends where that terrain does.
namespace ComponentHolder {

/// The applying event and the withdrawing one.
const std::map<int, int> EVENTS{
    {ONSTART, NONE},    {ONMISSGATE, NONE},    {ONKNOCKGATE, NONE},
    {ONPASSGATE, NONE}, {ONBIGJUMP, NONE},     {ONICEENTER, ONICEEND},
    {ONICEEND, NONE},   {ONDEEPSNOWEND, NONE}, {ONDEEPSNOWENTER, ONDEEPSNOWEND},
};

// Pointers to members let one lookup choose the field that AddComponent writes. A timer that the
// definition leaves out stays empty, and SkillComponent then skips it.
const std::map<int, std::optional<float> SkillRecipe::*> TIMERS{
    {21, &SkillRecipe::timer},
    {22, &SkillRecipe::coolDown},
    {23, &SkillRecipe::invoker},
};

const std::map<int, float SkierParameters::*> PHYSICS{
    {31, &SkierParameters::skillTopSpeedFactor},
    {32, &SkierParameters::skillAccelerationFactor},
    {33, &SkierParameters::skillAngleStepFactor},
    {34, &SkierParameters::skillIceTopSpeedFactor},
    {35, &SkierParameters::skillIceAccelerationFactor},
    {36, &SkierParameters::skillIceAngleStepFactor},
    {37, &SkierParameters::skillDeepSnowTopSpeedFactor},
    {38, &SkierParameters::skillDeepSnowAccelerationFactor},
    {39, &SkierParameters::skillDeepSnowAngleStepFactor},
    {40, &SkierParameters::skillJumpLengthFactor},
    {41, &SkierParameters::jumpStaminaSpend},
};

// Depends on the enumerators being consecutive, with PASSGATE first and GOINGSTRAIGHT last.
bool HasCondition(int id) {
  return id >= static_cast<int>(PASSGATE) && id <= static_cast<int>(GOINGSTRAIGHT);
}

}  // namespace ComponentHolder

// The first table that knows the id wins, so an id must not appear in two of them. A repeated
// timer overwrites the earlier one, while a repeated physics id adds a second change.
void AddComponent(SkillRecipe& recipe, int id, float value) {
  using namespace ComponentHolder;
  if (EVENTS.contains(id)) {
    recipe.eventComponents.push_back({id, EVENTS.at(id)});
  } else if (TIMERS.contains(id)) {
    recipe.*TIMERS.at(id) = value;
  } else if (PHYSICS.contains(id)) {
    recipe.physicComponents.push_back({PHYSICS.at(id), value});
  } else if (HasCondition(id)) {
    recipe.conditionComponents.push_back({ConditionComponent::ConditionVariable{id}, value});
  }
}

// With a divisor of 3 the counts 0, 3 and 6 pass, so a counter that has not moved yet passes too.
// The divisor loses its fraction first; one between 0 and 1 becomes 0, for which fmod gives NaN
// and the answer is false.
bool IsMultiple(int count, float divisor) {
  return std::fmod(static_cast<float>(count), std::trunc(divisor)) == 0;
}

}  // namespace

void PhysicComponent::Set(SkierParameters& parameters) {
  // A value of 15 adds 0.15. Changes to the same field add up, so 15 and 10 from two skills give
  // 0.25 together.
  if (!std::exchange(used, true)) parameters.*field += value / 100;
}

void PhysicComponent::Unset(SkierParameters& parameters) {
  if (std::exchange(used, false)) parameters.*field -= value / 100;
}

bool ConditionComponent::CheckCondition(const TrackCounters& track) const {
  switch (conditionId) {
    case PASSGATE:
      return IsMultiple(track.passGates, value);
    case KNOCKGATE:
      return IsMultiple(track.knockedGates, value);
    case MISSGATE:
      return IsMultiple(track.missGates, value);
    case GOINGSTRAIGHT:
      return std::fmod(track.goingStraight, value) == 0;
  }
  return false;
}

std::optional<SkillRecipe> SkillRecipe::Parse(std::string_view definition) {
  if (definition.size() < 2) return std::nullopt;
  SkillRecipe recipe;
  for (const std::string_view entry : engine::Split(definition.substr(1, definition.size() - 2), ',')) {
    // An event's entry needs a value as well, though AddComponent drops it.
    const auto parts = engine::Split(entry, ':');
    if (parts.size() < 2) return std::nullopt;
    const auto id = ParseFinite<int>(parts[0]);
    const auto value = ParseFinite<float>(parts[1]);
    if (!id || !value) return std::nullopt;
    AddComponent(recipe, *id, *value);
  }
  // A skill that repeats after no time at all would never let the race go on.
  if (recipe.invoker && *recipe.invoker <= 0) return std::nullopt;
  return recipe;
}

}  // namespace game
