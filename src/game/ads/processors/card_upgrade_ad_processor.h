#pragma once

#include "game/ads/processors/rewarded_ad_processor.h"

namespace game {

/// Pays for the upgrade of a skier's card or of a skill.
class CardUpgradeAdProcessor final : public RewardedAdProcessor {
 public:
  CardUpgradeAdProcessor(int itemId, bool isSkierCard)
      : RewardedAdProcessor(AdMob::VideoType::Upgrade), itemId(itemId), isSkierCard(isSkierCard) {}

  /// True when the server has carried out the upgrade. A cancelled request is passed on.
  Task<bool> AdReward() override;

 private:
  Task<> StartOnServer() override;
  void StartCanceled() override;

  int itemId;
  bool isSkierCard;
  std::string responseHash;
};

}  // namespace game
