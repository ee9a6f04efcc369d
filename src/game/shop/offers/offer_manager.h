#pragma once

#include "game/core/singleton.h"
#include "game/shop/offers/offer_api.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

/// Knows the player's offers, and puts them on the home screen, in the shop and in dialogs. It lives in the
/// menu.
class OfferManager : public Singleton<OfferManager> {
  COMPONENT(OfferManager, Component)

 public:
  void Awake() override { Instance(); }

  /// True when there is at least one. Callers that overlap share one query.
  Task<bool> GetAllBasicOffers();
  /// True when there is at least one. A cancelled query reaches the caller.
  Task<bool> GetAllSpecialOffers();
  static Task<> UpdateOfferActivity(std::string offer_id, OfferActivity activity);

  /// Opens the offer that ends first among those that the server wants shown.
  void ShowOfferModal();
  void ShowOfferModal(const OfferData& offerData);
  void ShowOffersInShop(Ref<Object> parentShopUI) const;
  /// Fills the home screen's side boxes with the two offers that end first.
  void ShowSideBox();

  std::optional<OfferData> SpecialOfferFor(const std::string& gemPack) const;
  /// True when the player takes it. Either way no special offer is made again until the next query.
  Task<bool> ShowOfferSpecial(OfferData offerData);

  /// Set by the home screen.
  Ref<Object> parentRightBox, parentLeftBox;
  /// Only one offer is bought at a time.
  SingleFlow purchase;

 private:
  Task<bool> QueryBasicOffers();
  /// Ties keep the server's order.
  std::vector<OfferData> OffersByEnd() const;

  Template offerTemplate, offerMultiTemplate, offerModalTemplate, offerModalMultiTemplate, sideBoxTemplate,
      offerSpecialTemplate;
  bool showBothSideBoxes = true;

  std::vector<OfferData> offersData, offersDataSpecial;
  Task<bool> basicQuery;
  Ref<Object> rightBox, leftBox;
};

}  // namespace game
