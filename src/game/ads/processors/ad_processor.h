#pragma once

#include <memory>

#include "game/ads/ad_mob.h"
#include "game/prelude.h"

namespace game {

/// Runs the ad for one use. Create it with `std::make_shared`: its flows keep it until they end.
class IAdProcessor : public std::enable_shared_from_this<IAdProcessor> {
 public:
  explicit IAdProcessor(AdMob::VideoType videoType) : videoType(videoType) {}
  virtual ~IAdProcessor() = default;

  /// Shows the ad, and requests the next.
  virtual void RequestAd() = 0;
  /// Claims the reward from the server. The owner calls it when `AdMob::OnReward` is raised.
  virtual Task<bool> AdReward() = 0;

  AdMob::VideoType videoType;
  Event<> onAdFailedToShow;
  Event<> onAdClosed;
};

}  // namespace game
