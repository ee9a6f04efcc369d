/*
 * Shows offers as cards, dialogs, side boxes and a special dialog, and carries a purchase from the
 * tap to the refreshed view. An `OfferUI` fills its tiles one by one, then reveals its body. A tap
 * on buy goes through the store to `OnBuyProduct`, which opens a granted chest or reloads, and
 * then either closes the view or fetches its offers again. Methods that wait check `IsAlive`
 * before they touch widgets again, as a view can be closed meanwhile. The manager's `purchase` is
 * shared by all cards and dialogs.
 */
#include "game/shop/offers/offer_views.h"

#include "engine/io/device.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/collection/chests/preview/chest_modal.h"
#include "game/core/game_manager.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/offers/offer_manager.h"
#include "game/shop/purchaser.h"
#include "game/shop/shop_helpers.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"

namespace game {
namespace {

std::string PriceOf(const std::string& product) {
  return Purchaser::GetProductPriceAndCurrency(product).price;
}

void ShowTimeLeft(UITextMeshCountdown& countdown, const OfferData& offer, bool withSpinner) {
  // An offer without an end time has its countdown hidden.
  countdown.SetActive(offer.time_end > 0);
  countdown.CountdownTillUnixTimestamp(offer.time_end, TimeFormat::StringFormat_Short, withSpinner);
}

}  // namespace

DESCRIBE(OfferTile) {
  FIELDS(picture, price, buy, info);
}

Task<> OfferTile::Show(Offer offer) {
  // With 1 of 1 purchases made, the tile shows the translated "DailyDBuy" instead of a price, and
  // its button is off.
  if (offer.IsOnSale())
    price->text = PriceOf(offer.Product());
  else
    ShowTranslated(*price, "DailyDBuy");
  buy->interactable = offer.IsOnSale();
  // The info button appears only where a chest is among the rewards, as it has nothing else to
  // preview.
  info->SetActive(offer.ChestTier().has_value());
  co_await ShowServerPicture(picture, offer.img_body, "OfferUI on img_body");
}

DESCRIBE(OfferUI) {
  FIELDS(isModal, header, time, body, tiles, modalChestInfoTemplate);
  HANDLERS(OnClickPremiumPurchase, OnClickShowModalChestInfo, OnClickCloseModalOffer);
}

Task<> OfferUI::Show(OfferData data) {
  // Kept in the member because `Prepare` reads it across several waits, after this method has
  // returned.
  offerData = std::move(data);
  return ShowLoading(Prepare(), &Owner(), CLEAR);
}

Task<> OfferUI::Prepare() {
  // One picture after the other, as the card shows nothing of the offers until all are in.
  co_await ShowServerPicture(header, offerData.img_header, "OfferUI on img_header");
  // Tiles beyond the offers are hidden: three tiles and one offer leave only the first. The card
  // may be closed during a picture's wait, so the loop checks `IsAlive` before each tile.
  for (size_t i = 0; i < tiles.size() && IsAlive(); ++i) {
    tiles[i]->SetActive(i < offerData.offer_detail.size());
    if (i < offerData.offer_detail.size()) co_await tiles[i]->Show(offerData.offer_detail[i]);
  }
  if (!IsAlive()) co_return;
  body->SetActive(true);
  ShowTimeLeft(*time, offerData, /*withSpinner=*/true);
}

Task<> OfferUI::OnClickPremiumPurchase(size_t i) {
  // A copy, since a refresh can replace `offerData` while the purchase is under way.
  const Offer offer = offerData.offer_detail.at(i);
  if (Device::NetworkReachability() == Device::Reachability::None) co_return;
  // The turn is held until this coroutine ends, so no other offer can be bought while the chest
  // opens or the view refreshes.
  const auto turn = OfferManager::Instance()->purchase.TryBegin();
  if (!turn || !offer.IsOnSale()) co_return;
  // Set before the outcome is known, so closing the view fetches the offers again even after a
  // failed purchase.
  shouldRefreshDataOnClose = true;
  Pointer::SetEnabled(false);
  const bool bought = co_await Purchaser::BuyProductID(offer.Product(), offer.id_offer, std::nullopt);
  // Input returns before `OnBuyProduct`, which may open a chest.
  Pointer::SetEnabled(true);
  co_await OnBuyProduct(offer, bought);
}

Task<> OfferUI::OnBuyProduct(Offer offer, bool purchaseSuccessfull) {
  if (purchaseSuccessfull && isModal) UIShopScreen::forceRefresh = true;
  const bool opensChest = purchaseSuccessfull && offer.ChestTier();
  if (opensChest) {
    // A dialog is only hidden here, as this coroutine still has to close it after the chest.
    if (isModal) SetActive(false);
    co_await OpenGrantedChest(*offer.ChestTier(), GameManager::Instance()->PaymentHash);
  } else {
    ReloadAfterPurchase();
  }
  // A dialog that led to a chest closes for good. In every other case, a failed purchase included,
  // the view stays and asks for its current state.
  const Task<> ending = opensChest && isModal ? OnClickCloseModalOffer() : RefreshOfferData();
  co_await ending;
}

void OfferUI::OnClickShowModalChestInfo(size_t i) {
  const std::optional<int> tier = offerData.offer_detail.at(i).ChestTier();
  if (tier)
    Instantiate<ChestModal>(modalChestInfoTemplate, MainMenu())
        ->Open(ModalChestInfo::FromTier(*tier), /*showButtons=*/false);
}

Task<> OfferUI::OnClickCloseModalOffer() {
  DestroyObject();
  // The side boxes are rebuilt after the query so that they show the new offers. The manager is
  // checked again after the wait, as it lives in the menu and may have gone with it.
  const Ref<OfferManager> manager = OfferManager::Instance();
  if (manager && std::exchange(shouldRefreshDataOnClose, false)) co_await manager->GetAllBasicOffers();
  if (manager) manager->ShowSideBox();
}

Task<> OfferUI::RefreshOfferData() try {
  // Asks only for the offers shown here. None left closes the view, a shop card as well as a
  // dialog; otherwise the first template returned is shown in its place.
  const std::vector<OfferData> current = co_await ServerApi::GetOfferAsync("basic", offerData.Ids());
  if (!IsAlive()) co_return;
  if (current.empty()) {
    co_await OnClickCloseModalOffer();
  } else {
    co_await Show(current.front());
  }
} catch (const RequestCanceledException&) {
  LogCanceled("OfferUI.RefreshOfferData");
}

DESCRIBE(OfferSideBox) {
  FIELDS(sideBoxImage, time);
  HANDLERS(OnClickShowModalOffer);
}

void OfferSideBox::Show(OfferData data) {
  offerData = std::move(data);
  // Not awaited, so the countdown appears without waiting for the picture.
  ShowServerPicture(sideBoxImage, offerData.img_right_box, "OfferSideBox on img_right_box");
  ShowTimeLeft(*time, offerData, /*withSpinner=*/false);
}

void OfferSideBox::OnClickShowModalOffer() {
  OfferManager::Instance()->ShowOfferModal(offerData);
}

DESCRIBE(OfferSpecial) {
  FIELDS(mainImage, smallPriceHigh, smallPriceLow);
}

Task<bool> OfferSpecial::InitializeAsync(OfferData offerData) {
  // Refers into the by-value parameter, which lives as long as this coroutine. With products
  // "a,b,c", "a" is the one on the buy button, and "b" and "c" only lend their prices.
  const Offer& offer = offerData.offer_detail.at(0);
  ShowServerPicture(mainImage, offer.img_body, "OfferSpecial on img_body");
  smallPriceHigh->text = PriceOf(offer.Product(1));
  smallPriceLow->text = PriceOf(offer.Product(2));
  const ModalContent content{Translate("SpecialOfferText"), Translate("SpecialOfferTitle"),
                             Translate("Buy") + " " + PriceOf(offer.Product())};
  // True means only that the first button was pressed; no purchase is started here.
  co_return co_await Initialize(content) == BUTTON_CLICKED::firstButton;
}

}  // namespace game
