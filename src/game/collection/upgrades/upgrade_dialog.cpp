/*
 * Runs the upgrade dialog from its opening to the record it hands back. ShowSkier and ShowSkill
 * create it from the template, fill it through a refresh that ends in ShowOffer, and wait for
 * isClosed. A press of the upgrade button pays, asks the server to merge, reloads the player's
 * items and balances and fills the dialog again, so one window can sell several levels in a row.
 * canCloseWindow holds off closing and a second purchase meanwhile, and whether cardData is set
 * decides between the skier's path and the skill's.
 */
#include "game/collection/upgrades/upgrade_dialog.h"

#include "engine/animation/animator.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/describe.h"
#include "engine/text/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/processors/card_upgrade_ad_processor.h"
#include "game/collection/cards/card.h"
#include "game/collection/cards/card_api.h"
#include "game/collection/upgrades/attribute_bar.h"
#include "game/collection/upgrades/upgrade_rules.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/race_screens/after_race/rank_up_panel.h"
#include "game/server/connection_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/ui_shop_screen.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/audio/audio_player.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {
namespace {

using Transaction::PaymentForm;

constexpr auto TEMPLATE = "ModalWindow/UpgradeDialog";
constexpr auto MAX_LEVEL_COLOR = "<color=#FAEA83>";
constexpr auto NOT_ENOUGH_COINS_COLOR = "<color=#F26F2F>";
constexpr auto GEM_TRANSACTION = "MoneyForGem";
/// The largest shortfall, in gems, that an ad can make up for.
constexpr int MOST_GEMS_FOR_AN_AD = 10;

std::string LevelText(int level) {
  return fmt::format("{} {}", Translate("Lvl"), level);
}

/// After an ad there is nothing left to ask: the server upgrades when it confirms the ad. A refusal is asked
/// again behind the connection panel, as the same upgrade.
Task<bool> Merge(Task<bool> (*request)(int, std::string, ServerApi::ActionKey), int itemId,
                 PaymentForm paymentForm) {
  if (paymentForm == PaymentForm::watchAd) co_return true;
  const std::string transaction = paymentForm == PaymentForm::gems ? GEM_TRANSACTION : "";
  // The lambda may run several times, so it keeps its own copies of the id and the transaction and
  // passes a fresh copy of the text on each call. Only the key, which is new to each call, is
  // moved.
  co_return co_await AskUntilAgreed(
      [=](ServerApi::ActionKey key) { return request(itemId, transaction, std::move(key)); });
}

Task<> ReloadBalances() {
  co_await Profile::LoadOnlineProfileDataAsync();
  // Looked up after the wait, because the menu may have gone or been replaced while the profile
  // loaded.
  if (const Ref<UIMainMenu> menu = MainMenu()) menu->RefreshTopPanelData();
}

void BuyCoins() {
  MainMenu()->ShowScreen(ScreenName::Shop, {{UIShopScreen::SCROLL_TO_HEADER, HeaderType::Coins}});
}

}  // namespace

DESCRIBE(UpgradeDialog) {
  FIELDS(scaleAnimation, celebration, card, statsInfo, skillInfo, specializationGO, upgradeInfo, maxLevelText,
         upgradeLvlArrow, cardTierTxt, cardNameTxt, currentCardLevelTxt, nextCardLevelTxt, typeText,
         specializationText, skillInfoText, skillInfoValueText, skillUpgradeValue, upgradeButtonPriceTxt,
         xpReward, attributeBars, upgradeButton, cancelButton, enabledUpgradeButton, disabledUpgradeButton);
  // SetAnimState is a handler so that the closing animation can call it at its end; the code
  // itself calls it only on the way to the shop.
  HANDLERS(OnUpgradeButtonClick, OnCancelPressed, SetAnimState);
}

Task<CardData> UpgradeDialog::ShowSkier(CardData cardData) {
  return Instantiate<UpgradeDialog>(TEMPLATE)->InitializeSkierContent(cardData);
}

Task<SkillData> UpgradeDialog::ShowSkill(SkillData skillData) {
  return Instantiate<UpgradeDialog>(TEMPLATE)->InitializeSkillContent(skillData);
}

bool UpgradeDialog::IsShopShowing() {
  const Ref<UIMainMenu> menu = MainMenu();
  // The test of CurrentScreen() on its own matters: without it, no current screen and no shop
  // screen would compare as equal nulls.
  return menu && menu->CurrentScreen() && menu->CurrentScreen() == menu->GetScreen(ScreenName::Shop);
}

void UpgradeDialog::Awake() {
  // The event takes the same path as the cancel button, so it does nothing while a payment runs or
  // once closing has begun.
  GameManager::Instance()->OnBeforeRestartScreen.Add(this, &UpgradeDialog::OnCancelPressed);
}

template <class Item>
UpgradeDialog::Offer UpgradeDialog::OfferFor(const Item& item, int itemId) {
  // The price and the experience stand in the row of the current level: the row of level 3 holds
  // the cost of going from 3 to 4. The copies are counted on the item, since the row knows only
  // how many are needed.
  const auto& row = item.definition();
  return {.itemId = itemId,
          .tier = row.tier,
          .discipline = row.type_skier,
          .level = row.level,
          .maxLevel = row.maxLevel(),
          .price = row.upgrade_cost,
          .experience = row.experience,
          .hasCopies = HasCopiesToUpgrade(item)};
}

Task<CardData> UpgradeDialog::InitializeSkierContent(CardData shown) {
  RefreshCardData(shown);
  co_await WaitUntil([this] { return isClosed; });
  // Returns the member and not `shown`, because each upgrade puts a newer record there.
  co_return *cardData;
}

Task<SkillData> UpgradeDialog::InitializeSkillContent(SkillData shown) {
  RefreshSkillData(shown);
  co_await WaitUntil([this] { return isClosed; });
  co_return *skillData;
}

void UpgradeDialog::RefreshCardData(const CardData& shown) {
  // Set before anything else is filled in: Pay, StartMergeCards and Celebrate all take a set
  // cardData to mean a skier.
  cardData = shown;
  statsInfo->SetActive(true);
  skillInfo->SetActive(false);
  // The rules of an event are no concern of this dialog.
  CardData face = shown;
  // Cleared on a copy, so the record that goes back to the caller keeps its value.
  face.isPlayable.reset();
  card->SetSkier(face, true, -1, false);
  AttributeBar::ShowAll(attributeBars, shown.definition());
  ShowOffer(OfferFor(shown, shown.id_card));
  if (const SkierInfo* skier = GameDataHolder::GetSkier(shown.definition().id_skier)) {
    cardNameTxt->text = Utf8::ToUpper(skier->skierName);
    specializationText->text = GameDataHolder::GetSpecName(skier->specialization);
  }
}

void UpgradeDialog::RefreshSkillData(const SkillData& shown) {
  skillData = shown;
  statsInfo->SetActive(false);
  skillInfo->SetActive(true);
  specializationGO->SetActive(false);
  card->SetSkill(shown, -1);
  SetSkillInfo(shown.definition());
  ShowOffer(OfferFor(shown, shown.id_skill));
}

void UpgradeDialog::SetSkillInfo(const DefinitionSkill& row) {
  if (const SkillInfo* look = GameDataHolder::GetSkillInfo(row.type)) {
    cardNameTxt->text = Utf8::ToUpper(look->GetTranslatedSkillName());
    skillInfoText->text = look->GetTranslatedSkillDescription();
  }
  skillInfoValueText->text = GetSkillValue(&row);
  // At the last level RowAtLevel gives null and the text becomes "Not found", which is why the
  // next line hides it there.
  skillUpgradeValue->text = GetSkillValue(RowAtLevel(row, row.level + 1));
  skillUpgradeValue->SetActive(row.level < row.maxLevel());
}

void UpgradeDialog::ShowOffer(const Offer& newOffer) {
  offer = newOffer;
  if (const TierData* tier = GameDataHolder::GetTier(offer.tier)) {
    cardTierTxt->text = Translate(tier->tierNameId);
    cardTierTxt->gradient = {tier->fontColor[0], tier->fontColor[1]};
  }
  if (const TrackType* trackType = GameDataHolder::GetTrackType(offer.discipline))
    typeText->text = Translate(trackType->translateId);

  // At level 5 of 5 the button, the arrow, the next level and the reward are hidden and
  // ShowNextLevel is skipped. Below that the button shows even without enough copies, but
  // SetUpgradeButtonState then disables it.
  const bool hasNextLevel = offer.level < offer.maxLevel;
  currentCardLevelTxt->text = (hasNextLevel ? "" : MAX_LEVEL_COLOR) + LevelText(offer.level);
  upgradeButton->SetActive(hasNextLevel);
  upgradeInfo->SetActive(hasNextLevel && offer.hasCopies);
  upgradeLvlArrow->SetActive(hasNextLevel);
  nextCardLevelTxt->SetActive(hasNextLevel);
  // The parent is switched, so whatever else sits under it disappears along with the reward's
  // text.
  xpReward->Owner().Parent()->SetActive(hasNextLevel);
  maxLevelText->SetActive(!hasNextLevel);
  if (hasNextLevel) ShowNextLevel();
}

void UpgradeDialog::ShowNextLevel() {
  // Too few coins only change the colour of the price. The button stays usable, because Pay may
  // still find another way to cover the gap.
  const char* priceColor = Profile::Money < offer.price ? NOT_ENOUGH_COINS_COLOR : "";
  upgradeButtonPriceTxt->text =
      fmt::format("{}{}{}", TmpIcons::coin, priceColor, NumberFormatter::SeparateThousands(offer.price));
  nextCardLevelTxt->text = LevelText(offer.level + 1);
  xpReward->text = fmt::format("{}{} {}<size=130%>{}", Translate("UpgradeReward"), Translate("Colon"),
                               NumberFormatter::SeparateThousands(offer.experience), TmpIcons::star);
  SetUpgradeButtonState(offer.hasCopies);
}

void UpgradeDialog::SetUpgradeButtonState(bool enabled) {
  upgradeButton->Get<Image>()->sprite = enabled ? enabledUpgradeButton : disabledUpgradeButton;
  upgradeButton->interactable = enabled;
}

Task<> UpgradeDialog::OnUpgradeButtonClick() {
  // The exchange tests the lock and takes it in one step, so a second press finds false and
  // leaves. isClosing must be tested first: otherwise a press during closing would take the lock
  // and return before the guard below exists to release it.
  if (isClosing || !std::exchange(canCloseWindow, false)) co_return;
  // Releases the lock on every way out, an exception included. It must stand after the test above,
  // or a rejected press would release the lock of the purchase still running.
  const ScopeExit allowClosing([this] { canCloseWindow = true; });
  const PaymentForm outcome = co_await Pay();
  // The dialog can be destroyed during any wait, so this is tested before its members are used
  // again.
  if (!IsAlive() || outcome == PaymentForm::cancel) co_return;
  if (outcome == PaymentForm::notEnough) {
    BuyCoins();
    // OnCancelPressed would refuse here, as canCloseWindow is still false, so the dialog ends at
    // once without its closing animation.
    SetAnimState();
  } else {
    co_await StartMergeCards(outcome);
  }
}

Task<PaymentForm> UpgradeDialog::Pay() {
  // A result of 10 still offers the ad, 11 does not. The flag given to the ad processor is true
  // for a skier and false for a skill.
  if (Transaction::GemsForCoins(offer.price) > MOST_GEMS_FOR_AN_AD)
    return Transaction::PayWithCoins(offer.price);
  return Transaction::PayWithCoinsOrAd(
      offer.price, std::make_shared<CardUpgradeAdProcessor>(offer.itemId, cardData.has_value()));
}

Task<> UpgradeDialog::StartMergeCards(PaymentForm paymentForm) {
  SetUpgradeButtonState(false);
  cancelButton->interactable = false;
  // Must be read before the upgrade starts, since the upgrade changes the profile and a new rank
  // shows only by comparison.
  const int rankBefore = Profile::Level;
  Task<bool> upgrade = cardData ? UpgradeSkier(paymentForm) : UpgradeSkill(paymentForm);
  const bool upgraded = co_await upgrade;
  if (!IsAlive()) co_return;
  // Only the cancel button is switched back here. The upgrade button gets its state from the
  // refresh, which counts the copies of the new record.
  cancelButton->interactable = true;
  if (upgraded) Celebrate(Profile::Level != rankBefore);
}

// Both reload the items and the balances after a refusal too: the payment has already left the mirror, and a
// refusal may follow an attempt whose answer was lost after the server had upgraded.
Task<bool> UpgradeDialog::UpgradeSkier(PaymentForm paymentForm) try {
  // Kept from before the waits: the reloaded card is looked up by its skier, and the next offer
  // then takes the id_card of whatever record is found.
  const int skierId = cardData->definition().id_skier;
  const bool merged = co_await Merge(ServerApi::MergeCardsAsync, offer.itemId, paymentForm);
  if (merged) {
    // Has to come before RefreshCardData, which replaces `offer` with the next level's, while the
    // experience to book is that of the level just bought.
    BookUpgrade(paymentForm);
    if (const Ref<TutorialStateHandler> tutorial = Tutorial()) tutorial->OnUpgradeAgreed();
  }
  co_await Profile::LoadOnlineCardsDataAsync();
  co_await ReloadBalances();
  // The profile is reloaded even if the dialog has gone; only the drawing needs it alive. If the
  // skier is not found, the old record stays.
  if (IsAlive()) RefreshCardData(Profile::FindCardOfSkier(skierId).value_or(*cardData));
  co_return merged;
} catch (const RequestCanceledException&) {
  LogCanceled("UpgradeDialog.UpgradeSkier");
  // Caught here so that StartMergeCards gets a plain false and goes on to unlock the cancel
  // button.
  co_return false;
}

Task<bool> UpgradeDialog::UpgradeSkill(PaymentForm paymentForm) try {
  // The row gives the key that all levels of the skill share, so the skill can be found again at
  // whatever level the server now reports.
  const SkillKey family = skillData->definition();
  const bool merged = co_await Merge(ServerApi::MergeSkillAsync, offer.itemId, paymentForm);
  if (merged) BookUpgrade(paymentForm);
  co_await Profile::LoadOnlineSkillDataAsync();
  co_await ReloadBalances();
  if (IsAlive()) RefreshSkillData(Profile::FindSkillOfFamily(family).value_or(*skillData));
  co_return merged;
} catch (const RequestCanceledException&) {
  LogCanceled("UpgradeSkill");
  co_return false;
}

// Keeps the local profile in step until ReloadBalances brings the server's figures. With a price
// of 500 and 300 coins held, gems or an ad stand for the missing 200 and the 300 are spent, which
// leaves 0. A payment in coins alone leaves Money untouched here.
void UpgradeDialog::BookUpgrade(PaymentForm paymentForm) const {
  Profile::Experience += offer.experience;
  // Gems or the ad only made up for what the coins did not cover.
  if (paymentForm != PaymentForm::coins) Profile::Money = 0;
}

void UpgradeDialog::Celebrate(bool hasNewRank) {
  // Runs after the reload, so the panel shows the rank from the fresh profile.
  if (hasNewRank) RankUpPanel::Show(Profile::Level);
  const AudioLibrary& sounds = AudioLibrary::Instance();
  AudioPlayer::PlayClip(cardData ? sounds.profile_upgradeBuy : sounds.profile_skillBuy);
  celebration->Play("Upgraded");
}

void UpgradeDialog::OnCancelPressed() {
  // The exchange lets only the first accepted press start the animation. canCloseWindow is tested
  // first, so a press during a payment does not mark the dialog as closing, which would block
  // every later attempt.
  if (!canCloseWindow || std::exchange(isClosing, true)) return;
  scaleAnimation->SetTrigger("Close");
  if (const Ref<UIBottomPanel> tabs = UIBottomPanel::Singleton()) tabs->RefreshNotification();
}

void UpgradeDialog::SetAnimState() {
  // This is what ShowSkier and ShowSkill wait for; destroying the dialog without it would leave
  // their callers without the signal.
  isClosed = true;
  DestroyObject();
}

}  // namespace game
