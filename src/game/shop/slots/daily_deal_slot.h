#pragma once

#include "engine/render/sprite.h"
#include "game/shop/shop_api.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class Card;
class DailyDealAdProcessor;
class UIShopScreen;
struct DefinitionDailyDeal;

/// One of the day's six deals: coins, gems or a chest for an ad, or a chest or copies of a card for a price.
class DailyDealSlot : public Component {
  COMPONENT(DailyDealSlot, Component)

 public:
  /// `slotNumber` counts from 1.
  void InitContents(Ref<UIShopScreen> uiShop, DailyDealData deal, int slotNumber);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshSlot();
  void LockSlot();
  /// False for a deal that cannot be shown.
  bool ShowGoods();
  void ShowButton();
  bool IsFree() const;
  std::string PriceText() const;

  void OnClick();
  Task<> BuyBtn();
  Task<bool> PayFromMirror();
  void ChestBuyBtn();
  Task<> OnBuyClickButton();
  Task<> OnAdReward();
  Task<> Receive(std::string chestHash);

  Ref<Object> locked, lockedClassicSlot, lockedClubSlot, unlocked, chest, watchAdIcon;
  Ref<Image> lockedUnlockLevel, chestImage, backgroundImage;
  Ref<Text> chestName, rankName, buttonText;
  Ref<Card> card;
  Sprite paidBackgroundSprite, adBackgroundSprite, soldBackgroundSprite;

  Ref<UIShopScreen> shop;
  int slot = 0;
  DailyDealData dailyDeal;
  /// Null while the slot is locked or its deal cannot be shown.
  const DefinitionDailyDeal* definition = nullptr;
  std::shared_ptr<DailyDealAdProcessor> adProcessor;
  SingleFlow purchase;
};

}  // namespace game
