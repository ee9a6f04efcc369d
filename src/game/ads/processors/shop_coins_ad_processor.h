#pragma once

#include "game/ads/processors/rewarded_ad_processor.h"

namespace game {

/// Earns the shop's free coins.
class ShopCoinsAdProcessor final : public RewardedAdProcessor {
 public:
  ShopCoinsAdProcessor() : RewardedAdProcessor(AdMob::VideoType::Premium) {}

  /// Does nothing while `Pending`.
  void RequestAd() override;
  /// True when the server has granted the coins.
  Task<bool> AdReward() override;

  RewardStates rewardStatus() const { return state; }
  /// Raises `onRewardStatusChanged`, even for the same state.
  void SetRewardStatus(RewardStates status);

  Event<RewardStates> onRewardStatusChanged;
  Event<> onReward;

 private:
  Task<> StartOnServer() override;
  void AdClosed() override;
  void AdFailedToShow() override;
  void StartCanceled() override;

  RewardStates state = RewardStates::NotClaimed;
  std::string hash;
};

}  // namespace game
