#pragma once

#include "engine/scene/object.h"
#include "game/race/skills/skill_recipe.h"

namespace game {

/// One equipped skill during a race. It lives on the skier's object, and its countdowns run in race time.
class SkillComponent : public engine::Component {
 public:
  /// Subscribes the skill to its events. `parameters` and `track` must last as long as the race.
  void Arm(SkillRecipe recipe, SkierParameters& parameters, const TrackCounters& track);

  void ApplySkill();
  void NeglectSkill();

 private:
  bool CheckCondition() const;
  void ResetSkill() { preparedForApply = true; }
  engine::Routine CountDown(float seconds, void (SkillComponent::*then)());

  SkillRecipe recipe;
  SkierParameters* parameters = nullptr;
  const TrackCounters* track = nullptr;
  bool preparedForApply = true;
};

namespace SkillApplicator {

/// Gives `skier` a skill for each definition text. A malformed one is logged and skipped.
void ApplySkills(engine::Object& skier, const std::vector<std::string>& definitions,
                 SkierParameters& parameters, const TrackCounters& track);

}  // namespace SkillApplicator

}  // namespace game
