#pragma once

#include "game/prelude.h"
#include "game/race_screens/season/league_rewards.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

/// The card of one season reward, from which the player claims its chest.
class SeasonRewardCollectible : public Component {
  COMPONENT(SeasonRewardCollectible, Component)

 public:
  void SetChest(const MPRewardInfo& reward);

 private:
  Task<> Collect();
  void SetRewardStatus(bool beforeChest);

  Ref<Text> chestTypeText;
  Ref<Image> chestImage;
  Ref<Object> collect, collected;
  MPRewardInfo rewardInfo;
  int tier = 1;
  SingleFlow claim;
};

}  // namespace game
