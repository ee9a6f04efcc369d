/*
 * Offers the player the next level of the raced card, first as a box and then in a window.
 * `InitBox` decides whether there is anything to sell and must succeed before the box is of use,
 * as it stores the offer that `OpenOfferModal` passes on. The window's `SetUpOffer` then waits on
 * `purchased`, which the buy handler or the close handler completes. That result travels back to
 * the box, which removes the window and, after a purchase, marks itself as bought.
 */
#include "game/shop/offers/after_play_offer.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/cards/card.h"
#include "game/collection/upgrades/attribute_bar.h"
#include "game/collection/upgrades/upgrade_rules.h"
#include "game/core/data_holder.h"
#include "game/core/registries/game_data_holder.h"
#include "game/shop/purchaser.h"
#include "game/ui/text/localisator.h"

namespace game {

DESCRIBE(OfferAggressive) {
  FIELDS(card, currentLevel, nextLevel, priceText, descriptionText, attributeBars);
  HANDLERS(OnBuy, BuyAggressiveOffer);
}

Task<bool> OfferAggressive::SetUpOffer(IngameOffer offer) {
  const std::optional<CardData> raced = DataHolder::currentUserPlayer->card();
  // The profile may have dropped the card since the race, and a window without it sells nothing.
  if (!raced) {
    // Only hides the window; `OpenOfferModal` destroys it once it receives this false.
    Owner().SetActive(false);
    co_return false;
  }
  offerData = std::move(offer);
  ShowLevels(*raced);
  co_return co_await purchased.GetTask();
}

void OfferAggressive::ShowLevels(const CardData& raced) {
  const DefinitionCard& row = raced.definition();
  card->SetSkier(raced, /*showProgress=*/true, /*amount=*/-1, /*showUpgrade=*/false);
  currentLevel->text = fmt::format("LEVEL {}", row.level);
  nextLevel->text = fmt::format("LEVEL {}", row.level + 1);
  const Purchaser::PriceInfo price = Purchaser::GetProductPriceAndCurrency(offerData.payment_mobile_packes);
  // The store's price already carries its currency sign, as on the shop's packs.
  priceText->text = price.price;
  // The message names the cards still needed: with 15 held and an `upgrade_amount` of 20, "%s"
  // becomes 5.
  descriptionText->text =
      Translate("OfferMessage2", {{"%s", std::to_string(row.upgrade_amount - raced.amount)}});
  AttributeBar::ShowAll(attributeBars, row);
}

Task<> OfferAggressive::OnBuy() {
  // A second press during a purchase gets no turn and does nothing. `turn` lives until the method
  // ends, so `purchase` still counts as running while the store works, and `BuyAggressiveOffer`
  // ignores a close in that time. A failed purchase completes `purchased` too, with false, which
  // ends the window.
  const auto turn = purchase.TryBegin();
  if (turn)
    purchased.Complete(co_await Purchaser::BuyProductID(offerData.payment_mobile_packes, offerData.id_offer,
                                                        offerData.id_content));
}

// Closing the window while the server verifies must not hide a purchase that goes through.
void OfferAggressive::BuyAggressiveOffer(bool isSucces) {
  if (!purchase.IsRunning()) purchased.Complete(isSucces);
}

DESCRIBE(AfterPlayOfferBox) {
  FIELDS(skierImage, buttonGO, buttonText, currentLevel, nextLevel, inActivebuttonImage,
         aggressiveOfferTemplate, CheckMark, animator);
  HANDLERS(OpenOfferModal);
}

bool AfterPlayOfferBox::InitBox(const IngameOffer& data) {
  const DefinitionCard* row = DataHolder::currentUserPlayer->definitionCard();
  // A card at level 4 needs a row for level 5. Without it the box is left untouched, and
  // `offerData` keeps its former value.
  if (!row || !RowAtLevel(*row, row->level + 1)) return false;
  offerData = data;
  currentLevel->text = fmt::format("LEVEL{}", row->level);
  nextLevel->text = fmt::format("LEVEL{}", row->level + 1);
  buttonText->text = Translate("OfferButton");
  if (const SkierInfo* skier = GameDataHolder::GetSkier(row->id_skier)) skierImage->sprite = skier->cardImage;
  return true;
}

Task<> AfterPlayOfferBox::OpenOfferModal() {
  const auto window = Instantiate<OfferAggressive>(aggressiveOfferTemplate);
  const bool bought = co_await window->SetUpOffer(offerData);
  // The window may already be gone when the wait ends, hence the check.
  if (window) window->DestroyObject();
  // The box itself may have been destroyed while the window was open, and its widgets must not be
  // touched then.
  if (!bought || !IsAlive()) co_return;
  animator->SetTrigger("OfferBuy");
  buttonText->text = Translate("DailyDBuy");
  buttonGO->Get<Image>()->sprite = inActivebuttonImage;
  // Keeps a bought offer from being opened a second time.
  buttonGO->interactable = false;
  CheckMark->SetActive(true);
  offerBought.Raise();
}

}  // namespace game
