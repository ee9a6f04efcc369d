#pragma once

#include "game/ads/processors/rewarded_ad_processor.h"
#include "game/core/action_buy_data.h"

namespace game {

/// Pays for an extra attempt at an event.
class EventBuyInAdProcessor final : public RewardedAdProcessor {
 public:
  explicit EventBuyInAdProcessor(int eventId)
      : RewardedAdProcessor(AdMob::VideoType::EventBuyIn), eventId(eventId) {}

  /// True when the server has granted the attempt.
  Task<bool> AdReward() override;

 private:
  static constexpr const char* USAGE = "Events\\Event";

  Task<> StartOnServer() override;
  void StartCanceled() override;

  int eventId;
  ActionBuyData adsData;
};

}  // namespace game
