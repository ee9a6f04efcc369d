/*
 * Decides what the pre-race screens offer and in which order, and turns a skier's saved loadout
 * into the three skill ids of a race entry. The loadout names skill families rather than ids, so
 * EquipSavedSkills looks up the profile's present skill for each slot every time it runs.
 */
#include "game/race_screens/pre_race/line_up.h"

#include <algorithm>

#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"

namespace game {
namespace {

// An unsaved slot, a family missing from the profile and a skill that is not owned all give
// nullopt, which leaves the slot empty.
std::optional<int> SavedSkillId(int skierId, int slot) {
  const std::optional<SkillKey> family = DataHolder::GetSkillForSkier(skierId, slot);
  const std::optional<SkillData> skill = family ? Profile::FindSkillOfFamily(*family) : std::nullopt;
  return skill && skill->owned ? std::optional(skill->id_skill) : std::nullopt;
}

}  // namespace

SkiersBySpecialization GroupSkiers(std::span<const CardData> skiers, int discipline) {
  SkiersBySpecialization groups;
  for (const CardData& card : skiers) {
    if (card.definition().type_skier == discipline)
      groups[card.definition().specialization()].push_back(card);
  }
  for (auto& [specialization, cards] : groups) {
    // Tuples compare from left to right and true ranks above false, so an owned card of tier 1
    // comes before an unowned one of tier 3. Cards that tie keep their order from the input.
    std::ranges::stable_sort(cards, std::greater(), [](const CardData& card) {
      return std::tuple(card.owned, card.unlocked, card.definition().tier);
    });
  }
  return groups;
}

std::vector<SkillData> OwnedSkills(int discipline) {
  std::vector<SkillData> skills;
  std::ranges::copy_if(Profile::Skill, std::back_inserter(skills), [&](const SkillData& skill) {
    return skill.owned && skill.definition().type_skier == discipline;
  });
  std::ranges::stable_sort(skills, std::greater(), [](const SkillData& skill) {
    return std::pair(skill.definition().tier, skill.definition().level);
  });
  return skills;
}

std::array<const DefinitionSkill*, 3> EquippedSkills(const Player& racer) {
  return {racer.definitionSkill1(), racer.definitionSkill2(), racer.definitionSkill3()};
}

void EquipSavedSkills(Player& player) {
  const DefinitionCard* card = player.definitionCard();
  if (!card) return;
  player.id_skill_1 = SavedSkillId(card->id_skier, 0);
  player.id_skill_2 = SavedSkillId(card->id_skier, 1);
  player.id_skill_3 = SavedSkillId(card->id_skier, 2);
}

}  // namespace game
