#pragma once

#include <vector>

#include "game/collection/cards/card_data.h"

namespace game {

// Each turns the server's list into the profile's: the reported items, marked as owned or not, and then a
// locked placeholder for every family that the server left out. An item without a definition is dropped.
std::vector<CardData> CompleteCards(std::vector<CardData> reported);
std::vector<SkillData> CompleteSkills(std::vector<SkillData> reported);

}  // namespace game
