#pragma once

#include "game/shop/offers/offer_api.h"
#include "game/ui/dialogs/modal_window.h"

namespace game {

class UITextMeshCountdown;

/// One offer on a card: its picture, its price and the button that previews its chest.
class OfferTile : public Component {
  COMPONENT(OfferTile, Component)

 public:
  /// Ends when the picture is in, or is known to be missing.
  Task<> Show(Offer offer);

 private:
  Ref<Image> picture;
  Ref<Text> price;
  Ref<Button> buy;
  Ref<Object> info;
};

/// A card of one offer or three, in the shop or as a dialog. It sells them, and goes when they are sold.
class OfferUI : public Component {
  COMPONENT(OfferUI, Component)

 public:
  /// Ends when the card is prepared: its offers show once their pictures are in, and a slow preparation shows
  /// the spinner over the card.
  Task<> Show(OfferData data);

 private:
  Task<> Prepare();
  Task<> OnClickPremiumPurchase(size_t i);
  void OnClickShowModalChestInfo(size_t i);
  Task<> OnClickCloseModalOffer();
  Task<> OnBuyProduct(Offer offer, bool purchaseSuccessfull);
  Task<> RefreshOfferData();

  bool isModal = false;
  Ref<Image> header;
  Ref<UITextMeshCountdown> time;
  /// What waits for the pictures: the offers with their prices and buttons.
  Ref<Object> body;
  /// The main offer first.
  std::vector<Ref<OfferTile>> tiles;
  Template modalChestInfoTemplate;

  OfferData offerData;
  bool shouldRefreshDataOnClose = false;
};

/// The teaser of an offer at the side of the home screen.
class OfferSideBox : public Component {
  COMPONENT(OfferSideBox, Component)

 public:
  void Show(OfferData data);

 private:
  void OnClickShowModalOffer();

  Ref<Image> sideBoxImage;
  Ref<UITextMeshCountdown> time;
  OfferData offerData;
};

/// Offers a better deal in the place of the gem pack that the player has tapped.
class OfferSpecial : public ModalWindow {
  COMPONENT(OfferSpecial, ModalWindow)

 public:
  /// True when the player takes it.
  Task<bool> InitializeAsync(OfferData offerData);

 private:
  Ref<Image> mainImage;
  Ref<Text> smallPriceHigh, smallPriceLow;
};

}  // namespace game
