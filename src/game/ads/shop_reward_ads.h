#pragma once

#include <optional>
#include <stop_token>

#include "game/ads/ad_api.h"
#include "game/ads/processors/shop_coins_ad_processor.h"

namespace game {

class FocusParticles;
class UITextMeshCountdown;

/// The shop's free coins: a button that earns them with an ad, or the time until it returns.
class ShopRewardAds : public Component {
  COMPONENT(ShopRewardAds, Component)

 public:
  using RewardStates = game::RewardStates;

  void OnWatchClick();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// The shop's effect that flies coins to the top bar.
  Ref<FocusParticles> particles;

 private:
  /// Asks the server whether the coins can be had.
  Task<> Init();
  void OfferAdIfLoaded();
  Task<> ProcessReward();
  void SetStatus(RewardStates state);
  static std::string OfferText(const std::string& key, int amount);

  Ref<Object> available, unavailable, watchButton, loadingButton;
  Ref<Text> watchToEarnText;
  std::string watchToEarnKey;
  Ref<UITextMeshCountdown> countdown;

  /// Its `rewardStatus` is the widget's state.
  std::shared_ptr<ShopCoinsAdProcessor> adProcessor;
  /// None while the server is being asked, or is confirming a reward.
  std::optional<PremiumVideoAdsData> data;
  /// When the timeout ends, in Unix seconds.
  double availableAt = 0;
  std::stop_source soloCtsVideoAdsData;
};

}  // namespace game
