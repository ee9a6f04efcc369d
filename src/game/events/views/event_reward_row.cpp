/*
 * Builds the table of what each final position in an event pays. ShowTable makes a row for each
 * position, the row's SetReward picks its backgrounds and makes an icon for each reward, and
 * EventReward fills in the amount.
 */
#include "game/events/views/event_reward_row.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/events/views/event_rank.h"
#include "game/ui/text/number_formatter.h"

namespace game {

DESCRIBE(EventReward) {
  FIELDS(rewardImage, rewardText);
}

DESCRIBE(EventRewardRow) {
  FIELDS(rankBg, rewardBg, rankBgSelected, rewardBgSelected, rewardsHolder, chestReward, coinReward,
         gemReward, xpReward);
  OPTIONAL_FIELDS(rowNumber, imageNumber, rankBackground, rewardBackground);
}

void EventReward::SetReward(RewardType rewardType, const DefinitionEventRewards& reward) {
  // Only a chest needs its picture chosen; other kinds keep the one from the template made for
  // them.
  if (rewardType == RewardType::chests) ShowChestPicture(*rewardImage, reward.id_item);
  rewardText->text = NumberFormatter::SeparateThousands(reward.amount);
}

void EventRewardRow::ShowTable(const Template& row, Object& holder, EventTypes eventType,
                               std::optional<int> current, bool isCompledtedEvent) {
  holder.DestroyChildren();
  for (const auto& [position, rewards] : EventData::GetEventRewards(eventType)) {
    // An empty `current` equals no position, so no row is marked.
    Instantiate<EventRewardRow>(row, holder)
        ->SetReward(position, rewards, position == current, isCompledtedEvent);
  }
}

void EventRewardRow::SetReward(int position, std::span<const DefinitionEventRewards> rewards,
                               bool isCurrentReward, bool isCompledtedEvent) {
  if (rowNumber) ShowEventPlace(position, *imageNumber, *rowNumber);
  if (!isCompledtedEvent && rankBackground)
    rankBackground->sprite = isCurrentReward ? rankBgSelected : rankBg;
  if (!isCompledtedEvent && rewardBackground)
    rewardBackground->sprite = isCurrentReward ? rewardBgSelected : rewardBg;

  rewardsHolder->DestroyChildren();
  size_t shown = 0;
  // The order of this list is the order on screen: experience, chests, gems, then money, however
  // the rewards themselves are sorted.
  for (const auto& [type, icon] : {std::pair(RewardType::experiences, xpReward),
                                   {RewardType::chests, chestReward},
                                   {RewardType::gems, gemReward},
                                   {RewardType::money, coinReward}}) {
    for (const DefinitionEventRewards& reward : rewards) {
      // A type that cannot be parsed is taken for money and appears with the coin icon.
      if (ParseRewardType(reward.type_item).value_or(RewardType::money) != type) continue;
      Instantiate<EventReward>(icon, rewardsHolder)->SetReward(type, reward);
      ++shown;
    }
  }
  // Fires when a reward parses to a type that has no icon above: of three rewards with one such,
  // two are shown. Types that cannot be parsed do not count, as they were shown as money.
  if (shown < rewards.size()) Log::Warning("Wrong event reward type");
}

}  // namespace game
