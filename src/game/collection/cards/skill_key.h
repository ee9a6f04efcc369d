#pragma once

#include <compare>

#include "engine/core/record.h"

namespace game {

/// Names a skill family: the rows of one kind, tier and discipline, one row per level.
struct SkillKey {
  int type = 0;  ///< The kind; the same number is `SkillInfo::skillId`.
  int tier = 0;
  int type_skier = 0;  ///< The discipline.
  RECORD(type, tier, type_skier)

  static SkillKey Key(int type, int tier, int typeSkier) { return {type, tier, typeSkier}; }
  auto operator<=>(const SkillKey&) const = default;
};

}  // namespace game
