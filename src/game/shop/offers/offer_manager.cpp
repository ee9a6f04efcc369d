/*
 * Holds the basic and the special offers last fetched, and creates the views that show them. The
 * queries fill the two lists, and the show methods read them, so a query has to finish before
 * there is anything to show. Views receive copies, so changes to the held lists, such as a cleared
 * `show_modal`, do not reach views already open. Reports to the server are started without waiting
 * for them.
 */
#include "game/shop/offers/offer_manager.h"

#include "engine/scene/describe.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/offers/offer_views.h"
#include "game/shop/ui_shop_screen.h"

namespace game {

DESCRIBE(OfferManager) {
  FIELDS(offerTemplate, offerMultiTemplate, offerModalTemplate, offerModalMultiTemplate, sideBoxTemplate,
         offerSpecialTemplate, showBothSideBoxes);
}

Task<bool> OfferManager::GetAllBasicOffers() {
  // A query still under way is handed out again. Once it has ended, the next call asks the server
  // anew, so results are never reused for later calls.
  if (basicQuery.IsDone()) basicQuery = QueryBasicOffers();
  return basicQuery;
}

Task<bool> OfferManager::QueryBasicOffers() try {
  // The list is replaced only once the answer is in, so a cancelled query leaves the former offers
  // in place and gives its callers false.
  offersData = co_await ServerApi::GetOfferAsync("basic", "");
  if (std::ranges::any_of(offersData, &OfferData::show_modal)) UIShopScreen::forceRefresh = true;
  if (offersData.empty() && UIShopScreen::premiumOfferHeader) UIShopScreen::premiumOfferHeader->Destroy();
  co_return !offersData.empty();
} catch (const RequestCanceledException&) {
  LogCanceled("OfferManager.GetAllBasicOffers");
  co_return false;
}

Task<bool> OfferManager::GetAllSpecialOffers() {
  offersDataSpecial = co_await ServerApi::GetOfferAsync("special", "");
  co_return !offersDataSpecial.empty();
}

// The callers in this class do not await this task, so a cancellation is caught here, and the
// server's result is dropped.
Task<> OfferManager::UpdateOfferActivity(std::string offer_id, OfferActivity activity) try {
  co_await ServerApi::UpdateOfferActivity(offer_id, activity);
} catch (const RequestCanceledException&) {
  LogCanceled("OfferManager.UpdateOfferActivity");
}

void OfferManager::ShowOfferModal() {
  // Of offers ending at 300, 500 and 700, where only the last two have `show_modal`, the one
  // ending at 500 opens.
  const std::vector<OfferData> offers = OffersByEnd();
  if (const auto first = std::ranges::find_if(offers, &OfferData::show_modal); first != offers.end())
    ShowOfferModal(*first);
}

void OfferManager::ShowOfferModal(const OfferData& offerData) {
  // Without a menu nothing is shown, so nothing is reported either, and the offer keeps its flag
  // for a later call.
  if (!MainMenu()) return;
  Instantiate<OfferUI>(offerData.IsSingle() ? offerModalTemplate : offerModalMultiTemplate, MainMenu())
      ->Show(offerData);
  if (!offerData.show_modal) return;
  UpdateOfferActivity(offerData.Ids(), OfferActivity::ShownAsModal);
  // Clears the flag so that the next `ShowOfferModal()` moves on to another offer. Ids are
  // compared because `offerData` may be a copy, as it is when it comes from the overload above.
  for (OfferData& held : offersData) held.show_modal = held.show_modal && held.Ids() != offerData.Ids();
}

void OfferManager::ShowOffersInShop(Ref<Object> parentShopUI) const {
  for (const OfferData& offerData : offersData) {
    Instantiate<OfferUI>(offerData.IsSingle() ? offerTemplate : offerMultiTemplate, parentShopUI)
        ->Show(offerData);
  }
}

void OfferManager::ShowSideBox() {
  // The old boxes go before the parent is checked, so a call while the home screen is hidden still
  // removes them, and repeated calls do not pile up boxes.
  for (const Ref<Object>& box : {rightBox, leftBox}) {
    if (box) box->Destroy();
  }
  if (!parentRightBox || !parentRightBox->IsActiveInHierarchy()) return;
  const auto makeBox = [this](const OfferData& offerData, Ref<Object> parent) -> Ref<Object> {
    const auto box = Instantiate<OfferSideBox>(sideBoxTemplate, parent);
    box->Show(offerData);
    return box->Owner();
  };
  const std::vector<OfferData> offers = OffersByEnd();
  if (!offers.empty()) rightBox = makeBox(offers[0], parentRightBox);
  if (offers.size() > 1 && showBothSideBoxes) leftBox = makeBox(offers[1], parentLeftBox);
}

std::optional<OfferData> OfferManager::SpecialOfferFor(const std::string& gemPack) const {
  const auto special = std::ranges::find(offersDataSpecial, gemPack, &OfferData::attach_to_offer);
  return special == offersDataSpecial.end() ? std::nullopt : std::optional(*special);
}

Task<bool> OfferManager::ShowOfferSpecial(OfferData offerData) {
  const bool taken =
      co_await Instantiate<OfferSpecial>(offerSpecialTemplate, MainMenu())->InitializeAsync(offerData);
  std::vector<int> ids;
  // The list is emptied whether or not the player accepts. Turning down the one shown declines all
  // that were held: specials whose first offers are 4 and 9 are reported as "4,9".
  for (const OfferData& special : std::exchange(offersDataSpecial, {}))
    ids.push_back(special.offer_detail.front().id_offer);
  if (!taken && !ids.empty())
    UpdateOfferActivity(fmt::to_string(fmt::join(ids, ",")), OfferActivity::Declined);
  co_return taken;
}

// Sorts a copy, so `ShowOffersInShop`, which walks `offersData` itself, keeps the server's order.
std::vector<OfferData> OfferManager::OffersByEnd() const {
  std::vector<OfferData> offers = offersData;
  std::ranges::stable_sort(offers, {}, &OfferData::time_end);
  return offers;
}

}  // namespace game
