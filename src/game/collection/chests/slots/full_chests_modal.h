#pragma once

#include "game/collection/chests/cooldown_chest.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class UITextMeshCountdown;

/// A locked chest's picture, name and unlocking time.
class ChestTierInfo : public Component {
  COMPONENT(ChestTierInfo, Component)

 public:
  void Init(int tier);

 private:
  Ref<Image> image;
  Ref<Text> text;
  Ref<UITextMeshCountdown> countdown;
};

/// Offers to make room before a race that could win no chest: by opening the chest that is unlocking or
/// ready, or else all four at a discount.
class FullChestsModal : public Component {
  COMPONENT(FullChestsModal, Component)

 public:
  /// Whether the race may go on. With a free slot it may, and no dialog is shown.
  static Task<bool> Show();

  void Close(bool shouldContinue);
  /// However the dialog goes, its opener gets an answer.
  void OnDestroy() override { result.Complete(false); }

 private:
  void ShowSingleChest();
  void ShowAllChests();

  void RaceClick();
  void HomeClick();
  Task<> OpenSingleChest();
  Task<> OpenAllClick();
  /// When the gems do not suffice, it offers the way to the shop.
  Task<bool> CanAfford(int gems);
  void ShowPurchaseRunning(bool isRunning);

  Ref<Object> singleChestContainer, allChestsContainer, openAllButton, loadingButton;
  std::vector<Ref<ChestTierInfo>> chestTierInfos;
  Ref<Text> oldPriceText, openAllButtonText;

  /// The slot of the single view.
  std::shared_ptr<CooldownChest> chest;
  int discountedPrice = 0;
  SingleFlow flow;
  TaskSource<bool> result;
};

}  // namespace game
