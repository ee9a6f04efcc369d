#pragma once

#include "game/collection/reward_type.h"
#include "game/prelude.h"

namespace game {

struct DefinitionReward;

/// One reward of a task: a picture and an amount.
class ActiveReward : public Component {
  COMPONENT(ActiveReward, Component)

 public:
  void SetReward(RewardType rewardType, const DefinitionReward& reward);

 private:
  Ref<Image> rewardImage;
  Ref<Text> rewardText;
};

/// Lists what beating a task earns.
class TaskRewardSetter : public Component {
  COMPONENT(TaskRewardSetter, Component)

 public:
  void UpdateRewards(int trackId, int numTask);

 private:
  void ChooseTemplate(RewardType kind);

  Ref<Object> rewardPanel;
  Template coinReward, gemReward, chestReward, xpReward, medalReward;
  /// A kind with no template of its own takes that of the reward before it, and is left out if it comes
  /// first.
  Template rewardToSpawn;
};

}  // namespace game
