#pragma once

#include "game/ads/processors/rewarded_ad_processor.h"

namespace game {

/// Takes time off the countdown of a chest.
class ChestSpeedUpAdProcessor final : public RewardedAdProcessor {
 public:
  explicit ChestSpeedUpAdProcessor(int chestId)
      : RewardedAdProcessor(AdMob::VideoType::Speedup), chestId(chestId) {}

  /// True once the chests are reloaded. They show what the server has granted.
  Task<bool> AdReward() override;

 private:
  Task<> StartOnServer() override;
  void StartCanceled() override;

  int chestId;
  std::string adHash;
};

}  // namespace game
