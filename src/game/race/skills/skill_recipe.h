#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace game {

struct SkierParameters;
struct TrackCounters;

/// When a skill is applied and when it is withdrawn, as `GameEvents::GameEventsActions` ids.
struct EventComponent {
  int gameEventId = 0;
  int unsetGameEventId = 0;
};

/// One change to the skier's physics. It is applied at most once at a time.
struct PhysicComponent {
  float SkierParameters::* field = nullptr;
  /// Percent.
  float value = 0;
  bool used = false;

  void Set(SkierParameters& parameters);
  void Unset(SkierParameters& parameters);
};

/// Holds while a counter of the track is a multiple of `value`.
struct ConditionComponent {
  enum class ConditionVariable { PASSGATE = 60, KNOCKGATE, MISSGATE, GOINGSTRAIGHT };

  ConditionVariable conditionId = ConditionVariable::PASSGATE;
  float value = 1;

  bool CheckCondition(const TrackCounters& track) const;
};

/// A skill level's definition, "{id: value, ...}", looked up in the catalogue of components.
struct SkillRecipe {
  std::vector<EventComponent> eventComponents;
  std::vector<PhysicComponent> physicComponents;
  std::vector<ConditionComponent> conditionComponents;
  /// Seconds for which the skill stays applied.
  std::optional<float> timer;
  /// Seconds after its withdrawal before it can apply again.
  std::optional<float> coolDown;
  /// Seconds between repeated applications.
  std::optional<float> invoker;

  /// Nothing for a malformed text. Ids that the catalogue lacks are ignored.
  static std::optional<SkillRecipe> Parse(std::string_view definition);
};

}  // namespace game
