#pragma once

#include <array>
#include <string>

#include "game/collection/cards/card_data.h"

namespace game {

/// For a `CardData` or a `SkillData`.
template <class Item>
bool HasCopiesToUpgrade(const Item& item) {
  return item.amount >= item.definition().upgrade_amount;
}

/// It has the copies, and a level left to reach.
template <class Item>
bool CanUpgrade(const Item& item) {
  return HasCopiesToUpgrade(item) && item.definition().level < item.definition().maxLevel();
}

// The same skier or skill at `level`; null when it has no such level.
const DefinitionCard* RowAtLevel(const DefinitionCard& row, int level);
const DefinitionSkill* RowAtLevel(const DefinitionSkill& row, int level);

/// Speed, acceleration, agility and stamina.
using Attributes = std::array<int, 4>;
Attributes AttributesOf(const DefinitionCard& row);
/// The highest of each attribute among all skiers and levels of a discipline.
Attributes BestAttributesOf(int discipline);

/// The figure that stands for a skill's strength: the first value of its effect that changes the skier.
std::string GetSkillValue(const DefinitionSkill* row);

}  // namespace game
