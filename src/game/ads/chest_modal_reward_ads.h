#pragma once

#include <optional>

#include "game/ads/processors/chest_speed_up_ad_processor.h"
#include "game/ads/speed_up_offer.h"

namespace game {

class CooldownChest;
class UITextMeshCountdown;

/// The part of a chest slot's dialog that shortens the unlocking with an ad. It shows at most one button,
/// and lies inside the dialog, whose handlers it calls through its two events.
class ChestModalRewardAds : public Component {
  COMPONENT(ChestModalRewardAds, Component)

 public:
  /// The dialog has opened, or has been refreshed, for this slot.
  void OnOpen(std::shared_ptr<CooldownChest> chest);
  void OnAdBtnClick();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void RefreshAdStatus();
  SpeedUpOffer CurrentOffer() const;
  /// Seconds until the next ad is allowed; 0 or less once it is.
  double CooldownLeft() const;
  bool CanWatch() const;
  Task<> ProcessReward();

  Ref<Button> adButton, adButtonOpenNow;
  Ref<Object> adButtonCooldown;
  Ref<Text> adButtonTime;
  Ref<UITextMeshCountdown> cooldownButtonCountdown;
  /// An ad has shortened the wait, or has ended it.
  Event<> onSpedUp, onUnlocked;

  std::shared_ptr<CooldownChest> chestData;
  std::shared_ptr<ChestSpeedUpAdProcessor> adProcessor;
  bool isOnCooldown = false;
  bool waitForReward = false;
};

}  // namespace game
