#pragma once

#include "engine/render/sprite.h"
#include "game/shop/offers/offer_api.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class AttributeBar;
class Card;
struct CardData;

/// Sells the next level of the card that the player has just raced with.
class OfferAggressive : public Component {
  COMPONENT(OfferAggressive, Component)

 public:
  /// Ends when the player has bought the level (true), has failed to, or has closed the window, and at once
  /// with false, the window hidden, when the player no longer holds the raced card.
  Task<bool> SetUpOffer(IngameOffer offer);

 private:
  void ShowLevels(const CardData& raced);
  Task<> OnBuy();
  void BuyAggressiveOffer(bool isSucces);

  Ref<Card> card;
  Ref<Text> currentLevel, nextLevel, priceText, descriptionText;
  /// In the order of `Attributes`.
  std::vector<Ref<AttributeBar>> attributeBars;

  IngameOffer offerData;
  TaskSource<bool> purchased;
  SingleFlow purchase;
};

/// The box of the after-race screen that leads to that offer, and shows when it has been bought.
class AfterPlayOfferBox : public Component {
  COMPONENT(AfterPlayOfferBox, Component)

 public:
  /// False when the card has no next level.
  bool InitBox(const IngameOffer& data);

  Event<> offerBought;

 private:
  Task<> OpenOfferModal();

  Ref<Image> skierImage;
  Ref<Button> buttonGO;
  Ref<Text> buttonText, currentLevel, nextLevel;
  Sprite inActivebuttonImage;
  Template aggressiveOfferTemplate;
  Ref<Object> CheckMark;
  Ref<Animator> animator;
  IngameOffer offerData;
};

}  // namespace game
