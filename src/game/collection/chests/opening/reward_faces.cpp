/*
 * Turns a chest's rewards into card faces one by one and keeps its own tally of copies, so the
 * order and number of Show calls matter: a card or skill shown raises the count that the next
 * reward with the same id starts from.
 */
#include "game/collection/chests/opening/reward_faces.h"

#include "game/collection/cards/card.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"

namespace game {
namespace {

/// Gives the copies held before the reward.
int Collect(std::map<int, int>& copies, const ChestReward& reward) {
  // An id not held yet starts at 0. With 5 copies held, two rewards of 3 give 5, then 8, and leave
  // 11.
  int& held = copies[reward.id_item];
  return std::exchange(held, held + reward.amount);
}

}  // namespace

RewardFaces RewardFaces::FromProfile() {
  RewardFaces faces;
  for (const CardData& card : Profile::Cards) faces.cardCopies[card.id_card] = card.amount;
  for (const SkillData& skill : Profile::Skill) faces.skillCopies[skill.id_skill] = skill.amount;
  return faces;
}

void RewardFaces::Show(const ChestReward& reward, Card& card) {
  // A kind that cannot be parsed is shown as coins.
  const RewardType type = ParseRewardType(reward.reward).value_or(RewardType::money);
  if (type == RewardType::money) {
    card.SetCoins(reward.amount);
  } else if (type == RewardType::gems) {
    card.SetGems(reward.amount);
  } else if (type == RewardType::cards && DataHolder::definitionCardsMap.contains(reward.id_item)) {
    const CardData skier{.id_card = reward.id_item, .amount = Collect(cardCopies, reward), .owned = true};
    card.SetSkier(skier, /*showProgress=*/true, reward.amount, /*showUpgrade=*/false);
  } else if (type == RewardType::skill && DataHolder::definitionSkillsMap.contains(reward.id_item)) {
    const SkillData skill{.id_skill = reward.id_item, .amount = Collect(skillCopies, reward), .owned = true};
    card.SetSkill(skill, reward.amount);
  }
}

}  // namespace game
