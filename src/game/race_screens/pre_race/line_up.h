#pragma once

#include <array>
#include <map>
#include <optional>
#include <span>
#include <vector>

#include "game/collection/cards/card_data.h"

// What a player can take into a race, and in which order it is offered.
namespace game {

struct Player;

using SkiersBySpecialization = std::map<CardSpecialist, std::vector<CardData>>;

/// The cards of a discipline: owned ones first, then those that can be found, each from the highest tier
/// down.
SkiersBySpecialization GroupSkiers(std::span<const CardData> skiers, int discipline);

/// The player's skills of a discipline, by tier and then by level, highest first.
std::vector<SkillData> OwnedSkills(int discipline);

/// A racer's skills by slot; null for an empty one.
std::array<const DefinitionSkill*, 3> EquippedSkills(const Player& racer);

/// Fills the player's slots from the loadout saved for their skier, at the levels that they hold now.
void EquipSavedSkills(Player& player);

}  // namespace game
