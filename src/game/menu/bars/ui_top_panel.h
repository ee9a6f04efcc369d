#pragma once

#include "game/menu/shell/screen_params.h"
#include "game/prelude.h"

namespace game {

class Timer;
class ToolTipWindow;

/// The bar along the top: rank and experience, chest slots, coins and gems. The after-race screen has one of
/// its own, whose buttons leave the race.
class UITopPanel : public Component {
  COMPONENT(UITopPanel, Component)

 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ShowTopPanel();
  void HideTopPanel() { SetActive(false); }
  /// The rank's bubble belongs to the screen it was asked on.
  void CloseToolTip();
  /// Redraws everything from the profile, over the next frames.
  Task<> SetPanelData();
  /// `withoutProfilRefresh` counts a chest that was just won and is not in the profile yet.
  void SetChestData(bool withoutProfilRefresh);

  /// Where flying rewards head for.
  Ref<Object> chestTarget, coinTarget, gemTarget;
  Ref<Text> coinText, gemText;

 private:
  void ShowXPToolTip();
  void GoToShop();
  void GoToShopHeaderGems();
  void GoToShopHeaderCoins();
  void GoToHome();

  void ShowRank();
  void ShowChestCountdown();
  /// The countdown of the chest that unlocks, and the marker of one that is ready.
  void ShowChestState();

  Ref<Slider> expBar;
  Ref<Image> LevelRank;
  Ref<Timer> timeToUnlockChest;
  Ref<Text> chestsEquipped;
  Ref<Object> chestsFullText;
  Ref<Image> chestTierBG;
  Ref<Object> notificationImage;
  Ref<ToolTipWindow> toolTip;
};

}  // namespace game
