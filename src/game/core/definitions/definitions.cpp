// What the definition records work out from their fields and from the store.

#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"
#include "game/prelude.h"

namespace game {

// `None` also stands for a skier id that the registry does not know, so callers cannot tell the
// two apart.
CardSpecialist DefinitionCard::specialization() const {
  const SkierInfo* skier = GameDataHolder::GetSkier(id_skier);
  return skier ? skier->specialization : CardSpecialist::None;
}

// The last entry of the skier's list counts as the highest, so the list must be non-empty and
// sorted by rising level. A skier without a list yields the card's own level, which makes the card
// count as fully upgraded.
int DefinitionCard::maxLevel() const {
  const auto* levels = DataHolder::skierKeyToDefinitionMap.Find(id_skier);
  return levels ? levels->back().level : level;
}

// The numbered attributes get their meaning here: 1, 2 and 3 are speed, acceleration and agility,
// and the `stam_attribute_` fields are their minimums in the same order.
DefinitionCardsNew::operator DefinitionCard() const {
  return {.id_skier = id_skier,
          .id_card = id_card,
          .tier = tier,
          .level = level,
          .slots = slots,
          .type_skier = type_skier,
          .upgrade_amount = upgrade_amount,
          .upgrade_cost = upgrade_cost,
          .speed = attribute_1,
          .acceleration = attribute_2,
          .agility = attribute_3,
          .stamina = stam_max,
          .slope_speed = slope_speed,
          .turn_speed = turn_speed,
          .senzitivity = senzitivity,
          .min_stam_spend = min_stam_spend,
          .max_stam_spend = max_stam_spend,
          .min_speed = stam_attribute_1,
          .min_acceleration = stam_attribute_2,
          .min_agility = stam_attribute_3,
          .experience = experience};
}

// Works like the card's `maxLevel`, except that the whole skill serves as the lookup key.
int DefinitionSkill::maxLevel() const {
  const auto* levels = DataHolder::skillKeyToDefinitionMap.Find(*this);
  return levels ? levels->back().level : level;
}

// Scans the rows in order, so the first one wins if a resort is listed twice.
int DefinitionResortUnlock::GetNeededMedals(int resortId) {
  const auto& rows = DataHolder::definitionResortUnlock;
  const auto row = std::ranges::find(rows, resortId, &DefinitionResortUnlock::id_resort);
  return row == rows.end() ? 0 : row->amount;
}

RewardType DefinitionReward::rewardType() const {
  return ParseRewardType(type_item).value_or(RewardType::none);
}

RewardType DefinitionDailyDeal::dealType() const {
  return ParseRewardType(type_reward).value_or(RewardType::none);
}

// Coins take precedence: a deal with 50 coins and 5 gems is priced in `money`.
RewardType DefinitionDailyDeal::priceType() const {
  if (price_coins > 0) return RewardType::money;
  return price_gems > 0 ? RewardType::gems : RewardType::none;
}

RewardType DefinitionEventRewards::eventRewardType() const {
  const auto type = ParseRewardType(type_item);
  if (!type) Log::Warning("Reward was not found!");
  return type.value_or(RewardType::none);
}

}  // namespace game
