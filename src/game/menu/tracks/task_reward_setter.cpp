/*
 * Fills a panel with the rewards of one task of a track. UpdateRewards picks the matching
 * definitions, ChooseTemplate puts the template for each kind into rewardToSpawn, and the new
 * ActiveReward fills in its picture and text.
 */
#include "game/menu/tracks/task_reward_setter.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/home/resort_rules.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

DESCRIBE(ActiveReward) {
  FIELDS(rewardImage, rewardText);
}

void ActiveReward::SetReward(RewardType rewardType, const DefinitionReward& reward) {
  // Only medals and chests set a picture here; the other kinds keep the one of their template. A
  // chest that is not found leaves both picture and text as they were.
  if (rewardType != RewardType::chests) {
    if (rewardType == RewardType::medals) rewardImage->sprite = MediumMedal();
    rewardText->text = NumberFormatter::SeparateThousands(reward.amount);
  } else if (const ChestInfo* chest = GameDataHolder::GetChestInfo(reward.id_item)) {
    rewardImage->sprite = chest->sprite;
    rewardText->text = chest->tierName + TmpIcons::GetRankIcon(Profile::Level);
  }
}

DESCRIBE(TaskRewardSetter) {
  FIELDS(rewardPanel, coinReward, gemReward, chestReward, xpReward, medalReward);
}

void TaskRewardSetter::UpdateRewards(int trackId, int numTask) {
  // Cleared before the lookup, so a track without rewards leaves an empty panel and not the
  // previous track's rewards.
  rewardPanel->DestroyChildren();
  const std::vector<DefinitionReward>* rewards = DataHolder::definitionRewardsMap.Find(trackId);
  if (!rewards) return;
  for (const DefinitionReward& reward : *rewards) {
    // The list covers the whole track, so the rewards of its other tasks are skipped.
    if (reward.numTask != numTask) continue;
    // A type that cannot be parsed is shown as money, with the coin template.
    const RewardType kind = ParseRewardType(reward.type_item).value_or(RewardType::money);
    ChooseTemplate(kind);
    if (rewardToSpawn) Instantiate<ActiveReward>(rewardToSpawn, rewardPanel)->SetReward(kind, reward);
  }
}

void TaskRewardSetter::ChooseTemplate(RewardType kind) {
  switch (kind) {
    case RewardType::money:
      rewardToSpawn = coinReward;
      break;
    case RewardType::gems:
      rewardToSpawn = gemReward;
      break;
    case RewardType::chests:
      rewardToSpawn = chestReward;
      break;
    case RewardType::experiences:
      rewardToSpawn = xpReward;
      break;
    case RewardType::medals:
      rewardToSpawn = medalReward;
      break;
    default:
      break;
  }
}

}  // namespace game
