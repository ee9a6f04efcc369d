/*
 * Fills the shop's chest, coin and gem slots from the server's pack data and carries out the
 * purchase after a click. InitContents starts with PremiumSlot::Show, which stores the pack in
 * `data`; the later steps and the click handlers read that copy. Chests and coins are priced in
 * gems, whereas gems are bought through Purchaser or collected through the server, depending on
 * `data.status`. The coin and gem handlers hold a turn of `purchase` for as long as they run.
 */
#include "game/shop/slots/premium_slots.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/instant_chest.h"
#include "game/collection/chests/preview/shop_chest_modal.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/offers/offer_manager.h"
#include "game/shop/purchaser.h"
#include "game/shop/shop_helpers.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/countdown/ui_text_mesh_countdown.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/effects/focus_particles.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

using NumberFormatter::SeparateThousands;

constexpr std::string_view BUY_STATUS = "buy_shop";
constexpr std::string_view COLLECT_STATUS = "collect";
constexpr std::string_view WAITING_STATUS = "waiting";

// Clamps before the cast, because converting a float that does not fit an int is undefined. The
// fraction is dropped: 4.99 becomes 4, and -3 becomes 0.
int WholeGems(float price) {
  return static_cast<int>(std::clamp(price, 0.f, 1e9f));
}

}  // namespace

DESCRIBE(PremiumHeader) {
  FIELDS(headerText, countdownContainer, countdown, countdownFormat);
}

// An empty title key leaves the text that the template came with. Without `secondsLeft` the
// countdown is hidden; a value of 0 still counts as a time and shows it.
void PremiumHeader::InitContents(const std::string& titleKey, std::optional<int> secondsLeft) {
  if (!titleKey.empty()) ShowTranslated(*headerText, titleKey);
  countdownContainer->SetActive(secondsLeft.has_value());
  if (secondsLeft) countdown->CountdownForDuration(*secondsLeft, countdownFormat);
}

DESCRIBE(PackLabel) {
  FIELDS(image, text);
}

void PackLabel::Show(const std::string& caption, const std::string& picture, const std::string& place) {
  SetActive(true);
  text->text = caption;
  ShowServerPicture(image, picture, place);
}

DESCRIBE(PremiumSlot) {
  FIELDS(backgroundImage, nameText, priceText);
  OPTIONAL_FIELDS(centerImage, rewardImage);
}

void PremiumSlot::Show(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack, const std::string& view) {
  shop = shopScreen;
  data = pack;
  // The lambda owns a copy of the product id, so it stays valid even if it outlives this slot or
  // `data` changes.
  ShowTranslated(*nameText, [productId = data.payment_mobile_packes] { return PackName(productId); });
  ShowServerPicture(rewardImage, data.Reward().text_image, view + " on text_image");
  ShowServerPicture(centerImage, data.center_image, view + " on center_image");
  ShowServerPicture(backgroundImage, data.background_image, view + " on background_image");
}

DESCRIBE(PremiumChestSlot) {
  FIELDS(rankText);
  HANDLERS(OnPremiumSlotClick);
}

void PremiumChestSlot::InitContents(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack) {
  Show(shopScreen, pack, "PremiumChestSlot");
  // Needs Show to have run, since the tier is parsed from `data`.
  ShowChestLabels(ParseIdRarity(), *nameText, *rankText);
  priceText->text = fmt::format("{} {}", TmpIcons::gem, ShownChestPrice(data.GemPrice()));
}

void PremiumChestSlot::OnPremiumSlotClick() {
  if (data.status != "buy_chest") return;
  ModalChestInfo preview = ModalChestInfo::FromTier(ParseIdRarity());
  preview.gemPrice = WholeGems(data.GemPrice());
  // The shop may rebuild while the preview is open, and the chest is bought all the same.
  shop->shopChestModal->Open(
      preview,
      [self = std::static_pointer_cast<PremiumChestSlot>(shared_from_this())] { self->FetchChestReward(); });
}

// Fetches the reward behind a loading shade. On success the chest screen opens; on a plain failure
// the reload runs instead. A canceled request skips both and ends in the log, so the exception
// does not reach the preview's callback.
Task<> PremiumChestSlot::FetchChestReward() try {
  const auto chest = std::make_shared<InstantChest>();
  chest->tier = ParseIdRarity();
  if (co_await ShowLoading(chest->FetchReward(), shop->Owner(), PURCHASE_SHADE, /*delay=*/0)) {
    ShowChestScreen(chest);
  } else {
    co_await ReloadAfterPurchase();
  }
} catch (const RequestCanceledException&) {
  LogCanceled("PremiumChestSlot.FetchChestReward");
}

// Splits the product at "_" and reads the second part: "a_3_b" gives 3, while "a" has too few
// parts and "a_b" holds no number, so both give -1. Callers use the result as the chest's tier
// without checking it.
int PremiumChestSlot::ParseIdRarity() const {
  const auto parts = Split(data.payment_mobile_packes, '_');
  return parts.size() < 2 ? -1 : ParseNumber<int>(parts[1]).value_or(-1);
}

DESCRIBE(PremiumCoinSlot) {
  FIELDS(amountText, sash);
  HANDLERS(OnPremiumSlotClick);
}

void PremiumCoinSlot::InitContents(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack) {
  Show(shopScreen, pack, "PremiumCoinSlot");
  amountText->text = SeparateThousands(data.Amount());
  // A coin pack has room for one sash, so labels after the first are ignored.
  if (!data.labels.empty())
    sash->Show(data.labels[0].text, data.labels[0].image, "PremiumCoinSlot on labels[0].image");
  if (data.status == "buy_money")
    priceText->text = fmt::format("{} {}", TmpIcons::gem, SeparateThousands(data.GemPrice()));
}

Task<> PremiumCoinSlot::OnPremiumSlotClick() {
  // The turn is a local of the coroutine, so it is held through the dialogs and the purchase. A
  // click that gets no turn ends here, before it can open a second question.
  const auto turn = purchase.TryBegin();
  if (!turn) co_return;
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().profile_coinsClick);
  // Compares with the same rounding as the chest preview: a price of 50 with 49 gems ends here,
  // whether or not the player then goes to the gems section.
  if (Profile::Gems < WholeGems(data.GemPrice())) {
    if (co_await ModalWindow::ShowNoGemsDialog()) ShowShopAt(HeaderType::Gems);
    co_return;
  }
  const ModalContent question{Translate("BuyCoinDescription"), nameText->text,
                              fmt::format("{} {}", TmpIcons::gem, SeparateThousands(data.GemPrice()))};
  if (co_await ModalWindow::ShowYesNo(question)) co_await BuyCoins();
}

Task<> PremiumCoinSlot::BuyCoins() try {
  Profile::Money += data.Amount();
  if (co_await ServerApi::PremiumActionAsync(data.payment_mobile_packes, "buy_game")) {
    shop->coinGemParticles->Explode(data.Amount(), /*useCoins=*/true);
  }
  // Reached after a refusal too, whereas the particles need the server's consent.
  co_await ReloadAfterPurchase();
} catch (const RequestCanceledException&) {
  LogCanceled("PremiumCoinSlot.BuyCoins");
}

DESCRIBE(PremiumGemSlot) {
  FIELDS(amountText, oldAmountText, retentionDaysText, oldAmountContainer, discountTextColor,
         centerImageSmall, leftSash, rightSash, badge, countdownCtrl);
  HANDLERS(OnPremiumSlotClick);
}

// The order matters: ShowStatus comes last because, for a pack with days left to collect, it
// replaces the amount written here.
void PremiumGemSlot::InitContents(Ref<UIShopScreen> shopScreen, const PremiumOffersData& pack) {
  Show(shopScreen, pack, "PremiumGemSlot");
  amountText->text = SeparateThousands(data.Amount());
  if (const std::optional<float> old = data.Reward().amount_old) {
    oldAmountContainer->SetActive(true);
    oldAmountText->text = SeparateThousands(WholeGems(*old));
    amountText->color = discountTextColor;
    // The former amount takes the room of the large picture's lower part.
    centerImage->Owner().SetActive(false);
    centerImageSmall->Owner().SetActive(true);
    // Show has loaded this picture into the large image, which is now hidden, so the small one
    // needs its own request.
    ShowServerPicture(centerImageSmall, data.center_image, "PremiumGemSlot on center_image");
  }
  ShowLabels();
  ShowStatus();
}

// Sends each label to the widget that its type names. The index advances for unknown types as
// well, so the place in the log matches the position in the server's list. Two labels of one type
// share a widget, and the later one's text stays.
void PremiumGemSlot::ShowLabels() {
  for (int index = 0; const LabelData& label : data.labels) {
    const std::string place = fmt::format("PremiumGemSlot on labels[{}].image", index++);
    if (label.type == "sash_left") {
      leftSash->Show(label.text, label.image, place);
    } else if (label.type == "sash_right") {
      rightSash->Show("+" + label.text, label.image, place);
    } else if (label.type == "badge") {
      badge->Show(label.text, label.image, place);
    } else {
      Log::Error("Labeltype was not recognized");
    }
  }
}

void PremiumGemSlot::ShowStatus() {
  // Both numbers must be positive for the pack to be shown by its collectable amount. With 100 to
  // collect and 7 days left, the amount reads 100, and the line below it is "x " followed by the
  // translation with 7 in place of "%s".
  if (data.remaining_collect > 0 && data.remaining_days > 0) {
    amountText->text = SeparateThousands(data.remaining_collect);
    ShowTranslated(*retentionDaysText, [days = data.remaining_days] {
      return "x " + Translate("PremiumGemCollectDays", {{"%s", std::to_string(days)}});
    });
  }
  // The three statuses exclude one another; under a different one, the price text keeps what the
  // template holds.
  if (data.status == BUY_STATUS)
    priceText->text = Purchaser::GetProductPriceAndCurrency(data.payment_mobile_packes).price;
  if (data.status == COLLECT_STATUS) ShowTranslated(*priceText, "PremiumGemCollect");
  if (data.status == WAITING_STATUS && data.status_time > 0) {
    countdownCtrl->SetActive(true);
    countdownCtrl->CountdownForDuration(data.status_time, TimeFormat::DecimalFormat_Chest);
  }
}

Task<> PremiumGemSlot::OnPremiumSlotClick() try {
  const auto turn = purchase.TryBegin();
  if (!turn) co_return;
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().profile_gemsClick);
  // Read before the purchase, so that the gain can be measured after the reload: 120 gems before
  // and 620 after send out 500.
  const int gemsBefore = Profile::Gems;
  bool paid = false;
  if (data.status == BUY_STATUS) paid = co_await Buy();
  if (data.status == COLLECT_STATUS)
    paid = co_await ServerApi::PremiumActionAsync(data.payment_mobile_packes, "collect");
  // Also the way out for a waiting pack, which matches neither branch above and so leaves `paid`
  // false.
  if (!paid) co_return;

  co_await Profile::LoadOnlineProfileDataAsync();
  // The shop may have gone while the profile was loading, and the steps below use it.
  if (!shop) co_return;
  // A special offer holds more than the pack does.
  if (Profile::Gems > gemsBefore)
    shop->coinGemParticles->Explode(Profile::Gems - gemsBefore, /*useCoins=*/false);
  MainMenu()->BottomPanel->RefreshNotification();
  // The letters may stand at any position in the product id. Such packs need a rebuild to show
  // their new state.
  if (data.payment_mobile_packes.find("ret") != std::string::npos) shop->Refresh();
} catch (const RequestCanceledException&) {
  LogCanceled("PremiumGemSlot.OnPremiumSlotClick");
}

// Offers the special deal first, if this product has one. Accepting it buys the first entry of
// `offer_detail` under its own product and offer id; declining it goes on to the plain pack, so a
// refusal here does not cancel the purchase.
Task<bool> PremiumGemSlot::Buy() {
  const std::optional<OfferData> special =
      OfferManager::Instance()->SpecialOfferFor(data.payment_mobile_packes);
  if (special && co_await OfferManager::Instance()->ShowOfferSpecial(*special)) {
    const Offer offer = special->offer_detail.front();
    co_return co_await Purchaser::BuyProductID(offer.Product(), offer.id_offer);
  }
  co_return co_await Purchaser::BuyProductID(data.payment_mobile_packes, std::nullopt);
}

}  // namespace game
