#pragma once

#include "game/ads/processors/rewarded_ad_processor.h"
#include "game/core/action_buy_data.h"

namespace game {

/// Pays for the daily deal in one slot.
class DailyDealAdProcessor final : public RewardedAdProcessor {
 public:
  explicit DailyDealAdProcessor(int slot) : RewardedAdProcessor(AdMob::VideoType::DailyDeal), slot(slot) {}

  /// Does nothing unless `NotClaimed`.
  void RequestAd() override;
  /// True once the server has answered. Its verdict is in `buyData`.
  Task<bool> AdReward() override;

  /// `Pending` while the ad runs. It is the slot that marks a deal `Claimed`.
  RewardStates adRewardStatus = RewardStates::NotClaimed;
  ActionBuyData buyData;

 private:
  Task<> StartOnServer() override;
  void AdClosed() override;
  void AdFailedToShow() override;
  void StartCanceled() override;
  void StopPending();

  std::string adHash;
  int slot;
};

}  // namespace game
