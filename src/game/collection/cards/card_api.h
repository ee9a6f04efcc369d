#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "game/collection/cards/card_data.h"
#include "game/server/action_key.h"
#include "game/server/query_sub_section.h"

namespace game::ServerApi {

struct CardsAndSkills {
  std::optional<std::vector<CardData>> cards;
  std::optional<std::vector<SkillData>> skills;
};

// A list is none when the answer has errors or cannot be read.
engine::Task<std::optional<std::vector<CardData>>> GetCardsAsync();
engine::Task<std::optional<std::vector<SkillData>>> GetSkillAsync();
engine::Task<CardsAndSkills> GetCardsAndSkillsAsync();

QuerySubSection GenerateCardsQuery(const std::string& alias = {});
QuerySubSection GenerateSkillsQuery(const std::string& alias = {});

/// Puts a skill into a skier's slot (0 to 2), or takes that skill out of it.
engine::Task<bool> SkierEquipSkillAsync(bool equip, int idCard, int idSkill, int slot);

// Each upgrades the row that the player holds now. `transaction` is "MoneyForGem" when the player pays with
// gems, and empty otherwise.
engine::Task<bool> MergeCardsAsync(int idCard, std::string transaction, ActionKey key);
engine::Task<bool> MergeSkillAsync(int idSkill, std::string transaction, ActionKey key);

}  // namespace game::ServerApi
