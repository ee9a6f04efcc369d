/*
 * Shows one deal of the day in its shop slot and carries it from the tap to the delivered goods.
 * InitContents sets the deal and the slot, and RefreshSlot picks between the locked view and the
 * goods with their button. OnClick then takes one of three paths: an advertisement for free deals,
 * a preview for chests, or a confirmation and payment for skiers and skills. All three meet in
 * Receive once the deal has been granted. A null `definition` means that there is nothing to sell.
 */
#include "game/shop/slots/daily_deal_slot.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/processors/daily_deal_ad_processor.h"
#include "game/collection/cards/card.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/collection/chests/preview/shop_chest_modal.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/shop_helpers.h"
#include "game/shop/slots/daily_deal_window.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

/// Stands in `DataHolder::dailyDealLevels` for the slot that a club opens.
constexpr int OPENS_WITH_CLUB = -1;

// Empty also when the player has the card but has not unlocked it; ShowGoods then refuses the
// deal.
std::optional<CardData> SkierOf(const DefinitionDailyDeal& deal) {
  const auto card = Profile::FindCardOfSkier(deal.id_type);
  return card && card->unlocked ? card : std::nullopt;
}

std::optional<SkillData> SkillOf(const DefinitionDailyDeal& deal) {
  const auto skill = Profile::FindSkillOfFamily(SkillKey::Key(deal.id_type, deal.id_tier, deal.id_item));
  return skill && skill->unlocked ? skill : std::nullopt;
}

}  // namespace

DESCRIBE(DailyDealSlot) {
  FIELDS(locked, lockedClassicSlot, lockedClubSlot, unlocked, chest, watchAdIcon, lockedUnlockLevel,
         chestImage, backgroundImage, chestName, rankName, buttonText, card, paidBackgroundSprite,
         adBackgroundSprite, soldBackgroundSprite);
  HANDLERS(OnClick);
}

void DailyDealSlot::InitContents(Ref<UIShopScreen> uiShop, DailyDealData deal, int slotNumber) {
  shop = uiShop;
  dailyDeal = deal;
  slot = slotNumber;
  adProcessor = std::make_shared<DailyDealAdProcessor>(slot);
  RefreshSlot();
}

void DailyDealSlot::OnEnable() {
  AdMob::OnReward.Add(this, &DailyDealSlot::OnAdReward);
  // Chests and upgrades may have changed the card since the shop was last seen.
  if (definition) RefreshSlot();
}

void DailyDealSlot::OnDisable() {
  AdMob::OnReward.RemoveAll(this);
}

void DailyDealSlot::RefreshSlot() {
  if (dailyDeal.status == DailyDealStatus::locked) return LockSlot();
  definition = DataHolder::definitionDailyDealsMap.Find(dailyDeal.id);
  if (!definition) return Log::Warning("Could not get daily deals for daily deal ID {}", dailyDeal.id);
  unlocked->SetActive(true);
  // When the goods cannot be shown, as with a skier that the player has not unlocked, the slot is
  // emptied. Clearing the definition also makes OnClick and OnEnable pass it over.
  if (ShowGoods()) return ShowButton();
  unlocked->SetActive(false);
  definition = nullptr;
}

void DailyDealSlot::LockSlot() {
  // Slots count from 1 and the list from 0, so slot 3 reads index 2; an index outside the list
  // throws.
  const int level = DataHolder::dailyDealLevels.at(slot - 1);
  locked->SetActive(true);
  lockedClubSlot->SetActive(level == OPENS_WITH_CLUB);
  lockedClassicSlot->SetActive(level != OPENS_WITH_CLUB);
  lockedUnlockLevel->sprite = GameDataHolder::GetRankIcon(level);
  lockedUnlockLevel->SetEnabled(static_cast<bool>(lockedUnlockLevel->sprite));
}

bool DailyDealSlot::ShowGoods() {
  const DefinitionDailyDeal& deal = *definition;
  chest->SetActive(deal.dealType() == RewardType::chests);
  card->SetActive(deal.dealType() != RewardType::chests);
  switch (deal.dealType()) {
    case RewardType::money:
      card->SetCoins(deal.amount);
      return true;
    case RewardType::gems:
      card->SetGems(deal.amount);
      return true;
    case RewardType::chests:
      ShowChestLabels(deal.id_tier, *chestName, *rankName);
      ShowChestPicture(*chestImage, deal.id_tier);
      return true;
    case RewardType::cards:
      if (const auto skier = SkierOf(deal))
        card->SetSkierDailyDeal(*skier, /*showProgress=*/true, deal.amount, /*showUpgrade=*/true);
      return SkierOf(deal).has_value();
    case RewardType::skill:
      if (const auto skill = SkillOf(deal)) card->SetSkill(*skill, deal.amount);
      return SkillOf(deal).has_value();
    default:
      return false;
  }
}

void DailyDealSlot::ShowButton() {
  const bool available = dailyDeal.isAvailable();
  watchAdIcon->SetActive(available && IsFree());
  if (available) {
    backgroundImage->sprite = IsFree() ? adBackgroundSprite : paidBackgroundSprite;
    buttonText->text = IsFree() ? "" : PriceText();
  } else {
    backgroundImage->sprite = soldBackgroundSprite;
    ShowTranslated(*buttonText, IsFree() ? "Collected" : "DailyDBuy");
    // No longer pending, so OnAdReward will not deliver this deal again.
    adProcessor->adRewardStatus = RewardStates::Claimed;
  }
}

// Coins and gems are free whatever price type they carry, and a chest is free only when its price
// type is none. Skiers and skills are never free.
bool DailyDealSlot::IsFree() const {
  const RewardType type = definition->dealType();
  return type == RewardType::money || type == RewardType::gems ||
         (type == RewardType::chests && definition->priceType() == RewardType::none);
}

std::string DailyDealSlot::PriceText() const {
  if (definition->priceType() == RewardType::gems)
    return fmt::format("{} {}", TmpIcons::gem, NumberFormatter::SeparateThousands(definition->price_gems));
  // Every price type other than gems is shown in coins; PayFromMirror makes the same choice.
  return fmt::format("{} {}", TmpIcons::coin, NumberFormatter::SeparateThousands(definition->price_coins));
}

void DailyDealSlot::OnClick() {
  if (lockedClubSlot->IsActiveInHierarchy()) return MainMenu()->ShowScreen(ScreenName::Clubs);
  // Covers an emptied slot, a deal already taken and a tap during a running purchase.
  if (!definition || !dailyDeal.isAvailable() || purchase.IsRunning()) return;
  if (IsFree()) {
    adProcessor->RequestAd();
  } else if (definition->dealType() == RewardType::chests) {
    ChestBuyBtn();
  } else {
    BuyBtn();
  }
}

Task<> DailyDealSlot::BuyBtn() {
  const bool isSkier = definition->dealType() == RewardType::cards;
  // `value()` relies on ShowGoods having found the card or skill at the last refresh; otherwise
  // the definition would be null and the tap ignored.
  const Task<bool> confirmation =
      isSkier ? DailyDealWindow::ShowSkier(SkierOf(*definition).value(), PriceText(), definition->amount)
              : DailyDealWindow::ShowSkill(SkillOf(*definition).value(), PriceText(), definition->amount);
  if (!co_await confirmation) {
    Log::Info("CANCEL BUTTON");
    co_return;
  }
  Log::Info("IS {}. Procced to buy", isSkier ? "SKIER" : "Skill");
  if (co_await PayFromMirror()) co_await OnBuyClickButton();
}

// Takes the price from the local balance ahead of the server's answer. With 500 coins and a price
// of 300 it leaves 200 and returns true; with 200 coins it takes nothing, offers a way to get more
// and returns false.
Task<bool> DailyDealSlot::PayFromMirror() {
  const bool inGems = definition->priceType() == RewardType::gems;
  const int price = inGems ? definition->price_gems : definition->price_coins;
  if (int& balance = inGems ? Profile::Gems : Profile::Money; balance >= price) {
    balance -= price;
    co_return true;
  }
  const Task<bool> wantsMore = inGems ? ModalWindow::ShowNoGemsDialog() : ModalWindow::ShowNoCoinsDialog();
  if (co_await wantsMore) ShowShopAt(inGems ? HeaderType::Gems : HeaderType::Coins);
  co_return false;
}

void DailyDealSlot::ChestBuyBtn() {
  ModalChestInfo preview = ModalChestInfo::FromTier(definition->id_tier);
  if (definition->priceType() == RewardType::money) {
    preview.coinPrice = definition->price_coins;
  } else {
    preview.gemPrice = definition->price_gems;
  }
  // The callback shares ownership of the slot, so the object outlasts the open preview even if the
  // shop is rebuilt meanwhile. OnBuyClickButton therefore has to check IsAlive.
  shop->shopChestModal->Open(preview, [self = std::static_pointer_cast<DailyDealSlot>(shared_from_this())] {
    self->OnBuyClickButton();
  });
}

Task<> DailyDealSlot::OnBuyClickButton() try {
  // A rebuild may have brought the next day's deal into this slot, which is not what the player chose.
  const auto turn = IsAlive() ? purchase.TryBegin() : nullptr;
  ActionBuyData buyData;
  if (turn)
    buyData = co_await ShowLoading(ServerApi::ActionBuyAsync("DailyDeals", slot), shop->Owner(),
                                   PURCHASE_SHADE, /*delay=*/0);
  // A refused purchase reloads as well, which replaces the balance that PayFromMirror reduced with
  // the server's figure.
  const Task<> aftermath = buyData.result ? Receive(buyData.hash) : ReloadAfterPurchase();
  co_await aftermath;
} catch (const RequestCanceledException&) {
  LogCanceled("OnBuyClickButton");
}

Task<> DailyDealSlot::OnAdReward() {
  // Each enabled slot hears of the reward; one whose own advertisement is not pending stops here.
  if (!adProcessor || adProcessor->adRewardStatus != RewardStates::Pending) co_return;
  const auto turn = purchase.TryBegin();
  if (!co_await adProcessor->AdReward()) co_return;
  co_await NextFrame();
  if (!adProcessor->buyData.result) co_return;
  co_await Receive(adProcessor->buyData.hash);
  Log::Info("Reward from daily deal slot added.");
}

Task<> DailyDealSlot::Receive(std::string chestHash) {
  // Marked first, so that the redrawn button shows the deal as taken while the delivery is still
  // running.
  dailyDeal.status = DailyDealStatus::bought;
  const Task<> delivery =
      chestHash.empty() ? ReloadAfterPurchase() : OpenGrantedChest(definition->id_tier, chestHash);
  if (IsAlive()) ShowButton();
  co_await delivery;
  // The delivery may have changed the player's card, so the goods are redrawn too and not just the
  // button.
  if (IsAlive()) RefreshSlot();
}

}  // namespace game
