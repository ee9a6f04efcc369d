/*
 * Draws the player's rank, chest slots and currency from the profile, and sends the bar's buttons
 * to the shop or home. SetPanelData fills the whole bar once the profile is loaded; after that,
 * status changes reported by the equipped chests redraw the chest part through ShowChestState.
 * Update watches for countdowns that have run out. The buttons work in two settings: inside the
 * menu they switch screens, and outside it they store a state to restore and load the menu.
 */
#include "game/menu/bars/ui_top_panel.h"

#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/core/registries/game_data_holder.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/race/analytics_data.h"
#include "game/shop/ui_shop_screen.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/countdown/timer.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/tool_tips/tool_tip_window.h"

namespace game {
namespace {

/// Below this the bar's round end would not fit.
constexpr float LEAST_SHOWN_PERCENT = 6;

/// The experience that ends the player's level; 0 when the table has no such level.
int ExperienceOfLevel() {
  // Levels count from 1 and rows from 0, so level 1 reads row 0. Level 0 wraps around to the
  // largest size_t, which fails the range check and gives 0.
  const size_t row = static_cast<size_t>(Profile::Level) - 1;
  return row < DataHolder::definitionLevels.size() ? DataHolder::definitionLevels[row].experience : 0;
}

// Takes the first match in slot order, or null if there is none. The chest still belongs to the
// profile, so the pointer is for immediate use and not for keeping.
const CooldownChest* FirstChestThatIs(CooldownChestStatus status) {
  for (const auto& chest : Profile::EquippedChests) {
    if (chest->status == status) return chest.get();
  }
  return nullptr;
}

bool IsInMenu() {
  return MainMenu()->IsActiveAndEnabled();
}

void ReturnToMenu(MenuState state) {
  // Stored before the load starts, so that the state is in place by the time the menu comes up.
  GameManager::Instance()->MenuStateToRestore = std::move(state);
  GameManager::Instance()->LoadMainMenu();
}

void OpenShop(ScreenParams param) {
  if (IsInMenu()) {
    MainMenu()->ShowScreen(ScreenName::Shop, param);
    return;
  }
  // Only the after-race bar is out of the menu, and leaving a race for the shop is reported.
  AnalyticsData::SendKPI(AnalyticsData::SkierStatus::FINISH_SHOP);
  ReturnToMenu({ScreenName::Shop, param, /*IgnoreHistory=*/true});
}

}  // namespace

DESCRIBE(UITopPanel) {
  FIELDS(expBar, LevelRank, timeToUnlockChest, chestsEquipped, chestsFullText, chestTierBG, notificationImage,
         chestTarget, coinTarget, gemTarget, coinText, gemText, toolTip);
  HANDLERS(ShowXPToolTip, GoToShop, GoToShopHeaderGems, GoToShopHeaderCoins, GoToHome);
}

void UITopPanel::OnEnable() {
  // Paired with the removal in OnDisable, so a hidden bar is not called and one that is shown
  // again is not subscribed twice.
  for (const auto& chest : Profile::EquippedChests)
    chest->OnChestStatusChanged.Add(this, &UITopPanel::ShowChestState);
}

void UITopPanel::OnDisable() {
  for (const auto& chest : Profile::EquippedChests) chest->OnChestStatusChanged.RemoveAll(this);
}

// A chest is ready once its countdown ends, before the server is asked again: the bar shows it so on every
// screen, as the slot does at home.
void UITopPanel::Update() {
  for (const auto& chest : Profile::EquippedChests) {
    // The status check limits this to chests still counting down, so one already marked as opened
    // is left alone.
    if (chest->status == CooldownChestStatus::PENDING_CHEST && chest->currentChestTime() <= 0)
      chest->SetOpenChest();
  }
}

void UITopPanel::ShowTopPanel() {
  // SetPanelData is not awaited: the bar is visible at once and may show its former values until
  // the profile is ready.
  SetActive(true);
  SetPanelData();
}

// The bar can be destroyed during either wait, so IsAlive is asked again after each. The rank is
// drawn first, and the chests and currency follow a frame later.
Task<> UITopPanel::SetPanelData() {
  co_await WaitUntil([] { return Profile::DataInitialized; });
  if (IsAlive()) ShowRank();
  co_await NextFrame();
  if (!IsAlive()) co_return;
  SetChestData(/*withoutProfilRefresh=*/false);
  ShowChestState();
  coinText->text = NumberFormatter::SeparateThousands(Profile::Money);
  gemText->text = NumberFormatter::SeparateThousands(Profile::Gems);
}

// A slot whose chest id is 0 is empty. With a maximum of 4, three filled slots read "3/4"; with
// `withoutProfilRefresh` they count as 4, and the full label replaces the count.
void UITopPanel::SetChestData(bool withoutProfilRefresh) {
  const auto occupied =
      std::ranges::count_if(Profile::EquippedChests, [](const auto& chest) { return chest->id != 0; }) +
      (withoutProfilRefresh ? 1 : 0);
  const bool full = occupied >= Profile::MAX_EQUIPPED_CHESTS_COUNT;
  chestsFullText->SetActive(full);
  chestsEquipped->SetActive(!full);
  chestsEquipped->text = fmt::format("{}/{}", occupied, Profile::MAX_EQUIPPED_CHESTS_COUNT);
}

void UITopPanel::ShowXPToolTip() {
  // The figures are captured by value, so the text keeps those of the moment of the click, while
  // the rank name is translated whenever the function runs.
  toolTip->SetText([level = Profile::Level, experience = Profile::Experience, needed = ExperienceOfLevel()] {
    return fmt::format(
        "<color=#FFE67F>{}</color>\n<size=70%>{} / {} XP", Translate(GameDataHolder::GetRankName(level)),
        NumberFormatter::SeparateThousands(experience), NumberFormatter::SeparateThousands(needed));
  });
  toolTip->ShowToolTip();
}

void UITopPanel::CloseToolTip() {
  toolTip->CloseToolTip();
}

void UITopPanel::GoToShop() {
  OpenShop({});
}

void UITopPanel::GoToShopHeaderGems() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().menu_gemsButton);
  OpenShop({{UIShopScreen::SCROLL_TO_HEADER, HeaderType::Gems}});
}

void UITopPanel::GoToShopHeaderCoins() {
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().menu_coinsButton);
  OpenShop({{UIShopScreen::SCROLL_TO_HEADER, HeaderType::Coins}});
}

void UITopPanel::GoToHome() {
  // Unlike OpenShop, leaving for home sends no KPI from here.
  IsInMenu() ? MainMenu()->ShowScreen(ScreenName::Home) : ReturnToMenu({ScreenName::Home});
}

void UITopPanel::ShowRank() {
  LevelRank->sprite = GameDataHolder::GetRankIcon(Profile::Level);
  const int needed = ExperienceOfLevel();
  // The product is taken in 64 bits, because 30,000,000 experience times 100 would overflow an
  // int. The division rounds down, so 1,999 of 2,000 gives 99. A level without an entry in the
  // table counts as full, which also avoids dividing by zero.
  const int64_t percent = needed > 0 ? int64_t{Profile::Experience} * 100 / needed : 100;
  // 0 percent is drawn as 6, and experience beyond the level's end stops at the slider's maximum.
  // std::clamp needs that maximum to be at least 6.
  expBar->value = std::clamp(static_cast<float>(percent), LEAST_SHOWN_PERCENT, expBar->maxValue);
}

void UITopPanel::ShowChestState() {
  ShowChestCountdown();
  // Independent of the countdown: one chest can be ready while another is still unlocking, and
  // then both signs show.
  notificationImage->SetActive(FirstChestThatIs(CooldownChestStatus::OPENED_CHEST) != nullptr);
}

void UITopPanel::ShowChestCountdown() {
  const CooldownChest* unlocking = FirstChestThatIs(CooldownChestStatus::PENDING_CHEST);
  chestTierBG->SetActive(unlocking != nullptr);
  timeToUnlockChest->SetActive(unlocking != nullptr);
  if (!unlocking) return;
  // An unknown tier leaves the background in its former colour, and the countdown starts all the
  // same.
  if (const TierData* tier = GameDataHolder::GetTier(unlocking->tier))
    chestTierBG->color = tier->topPanelChestTier;
  timeToUnlockChest->StartCountDown(unlocking->currentChestTime());
}

}  // namespace game
