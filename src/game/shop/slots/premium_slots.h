#pragma once

#include "game/shop/shop_api.h"
#include "game/ui/countdown/time_format.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class UIShopScreen;
class UITextMeshCountdown;

/// The title of a section of the shop, and the time that the section has left.
class PremiumHeader : public Component {
  COMPONENT(PremiumHeader, Component)

 public:
  void InitContents(const std::string& titleKey, std::optional<int> secondsLeft);

 private:
  Ref<Text> headerText;
  Ref<Object> countdownContainer;
  Ref<UITextMeshCountdown> countdown;
  TimeFormat countdownFormat = TimeFormat::StringFormat_Short;
};

/// A sash or a badge on a pack.
class PackLabel : public Component {
  COMPONENT(PackLabel, Component)

 public:
  void Show(const std::string& caption, const std::string& picture, const std::string& place);

 private:
  Ref<Image> image;
  Ref<Text> text;
};

/// What the packs of the shop have in common.
class PremiumSlot : public Component {
  COMPONENT(PremiumSlot, Component)

 protected:
  /// Keeps the pack and starts fetching its pictures. `view` names the slot in the log.
  void Show(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack, const std::string& view);

  Ref<Image> backgroundImage, centerImage, rewardImage;
  Ref<Text> nameText, priceText;
  Ref<UIShopScreen> shop;
  PremiumOffersData data;
  SingleFlow purchase;
};

/// A chest for gems, which opens at once.
class PremiumChestSlot : public PremiumSlot {
  COMPONENT(PremiumChestSlot, PremiumSlot)

 public:
  void InitContents(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack);

 private:
  void OnPremiumSlotClick();
  Task<> FetchChestReward();
  /// The number after the first "_" of the product; -1 when there is none.
  int ParseIdRarity() const;

  Ref<Text> rankText;
};

/// Coins for gems.
class PremiumCoinSlot : public PremiumSlot {
  COMPONENT(PremiumCoinSlot, PremiumSlot)

 public:
  void InitContents(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack);

 private:
  Task<> OnPremiumSlotClick();
  Task<> BuyCoins();

  Ref<Text> amountText;
  Ref<PackLabel> sash;
};

/// Gems from the store: at once, or so many a day for as long as a collect pack runs.
class PremiumGemSlot : public PremiumSlot {
  COMPONENT(PremiumGemSlot, PremiumSlot)

 public:
  void InitContents(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack);

 private:
  Task<> OnPremiumSlotClick();
  Task<bool> Buy();
  void ShowLabels();
  void ShowStatus();

  Ref<Text> amountText, oldAmountText, retentionDaysText;
  Ref<Object> oldAmountContainer;
  Color discountTextColor;
  /// Stands in for the centre picture while the former amount is shown.
  Ref<Image> centerImageSmall;
  Ref<PackLabel> leftSash, rightSash, badge;
  Ref<UITextMeshCountdown> countdownCtrl;
};

}  // namespace game
