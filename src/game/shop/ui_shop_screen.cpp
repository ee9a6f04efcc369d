/*
 * Keeps the shop's list current and scrolls it to a requested section. Showing the screen, Update
 * and Refresh all lead to PrepareContent, which starts a rebuild if one is due and otherwise waits
 * for the one in `rebuild`. Rebuild queries the server, then replaces the list in one go and sets
 * how long it lasts. Until the tutorial has ended, nothing is built and the locked panel is shown.
 */
#include "game/shop/ui_shop_screen.h"

#include "engine/scene/describe.h"
#include "game/ads/shop_reward_ads.h"
#include "game/collection/chests/preview/shop_chest_modal.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/server/request_canceled_exception.h"
#include "game/shop/offers/offer_manager.h"
#include "game/shop/purchaser.h"
#include "game/shop/slots/daily_deal_slot.h"
#include "game/shop/slots/premium_slots.h"
#include "game/tutorial/tutorial_state_handler.h"
#include "game/ui/effects/focus_particles.h"
#include "game/ui/loading/loading_task_extensions.h"
#include "game/ui/widgets/smooth_scroll_to_item.h"

namespace game {
namespace {

/// Seconds that the content lasts at most, and that pass before a failed query is tried again.
constexpr int REFRESH_FREEZE_TIME = 1800;
constexpr int RETRY_TIME = 30;
constexpr int COUNT_OF_SLOTS = 6;

bool IsOpen() {
  return TutorialReached(TutorialState::ENDTUTORIAL);
}

}  // namespace

DESCRIBE(UIShopScreen) {
  FIELDS(content, lockedPremium, scroller, coinGemParticles, shopChestModal, adRewardTemplate, headerTemplate,
         slotsTemplate, dailyDealTemplate, chestTemplate, gemTemplate, coinTemplate);
}

void UIShopScreen::OnBeforeShow(ScreenParams param) {
  scrollHeader = param.Get<HeaderType>(SCROLL_TO_HEADER).value_or(HeaderType::None);
  const Ref<UIBottomPanel> bar = UIBottomPanel::Singleton();
  // A section asked for by the caller takes precedence over the one with a notification.
  if (scrollHeader == HeaderType::None && bar && bar->HasNotification(NotificationGroup::SpecialOffer)) {
    scrollHeader = HeaderType::Gems;
  }
  lockedPremium->SetActive(!IsOpen());
  if (IsOpen()) ShowLoading(PrepareContent(), Owner(), CLEAR);
}

void UIShopScreen::Update() {
  // A rebuild that outlasts RETRY_TIME makes the content stale again; without the IsDone check,
  // Update would then queue another pass.
  if (IsStale() && rebuild.IsDone()) Refresh();
}

void UIShopScreen::Refresh() {
  if (!IsOpen()) return;
  forceRefresh = true;
  // The running rebuild may have read the shop before whatever asks for this one changed it.
  refreshQueued = !rebuild.IsDone();
  ShowLoading(PrepareContent(), Owner(), CLEAR);
}

Task<> UIShopScreen::BuildInAdvance() {
  co_await Tutorial()->WaitUntilSettled();
  if (IsAlive()) Refresh();
}

bool UIShopScreen::IsStale() const {
  // Both times start at 0, so the first check finds the shop stale.
  return Time::RealTime() >= lastRefresh + refreshFreezeTime;
}

Task<> UIShopScreen::PrepareContent() {
  // Callers that arrive during a rebuild share its task instead of starting a second one.
  if (rebuild.IsDone() && (forceRefresh || IsStale())) rebuild = RebuildUntilCurrent();
  co_await rebuild;
  // The exchange clears the target, so a later refresh does not move the list again.
  if (IsAlive()) ScrollToHeader(std::exchange(scrollHeader, HeaderType::None));
}

Task<> UIShopScreen::RebuildUntilCurrent() {
  do {
    // Several refreshes requested during one pass set the same flag and share a single further
    // pass.
    co_await Rebuild();
  } while (IsAlive() && std::exchange(refreshQueued, false));
}

Task<> UIShopScreen::Rebuild() try {
  // Cleared before the first wait, so a request made while this pass runs is kept.
  forceRefresh = false;
  lastRefresh = Time::RealTime();
  // Set ahead of the queries, so a canceled one leaves the short retry period in force.
  refreshFreezeTime = RETRY_TIME;
  // The gem slots ask Purchaser for their prices as they are built.
  co_await WaitWhile(Purchaser::IsStarting);

  // The old content stays until the new one replaces it within a frame, so that the list keeps its place.
  const PremiumData data = co_await ServerApi::GetPremiumDataAsync("", "");
  if (!IsAlive()) co_return;
  const bool hasOffers = co_await OfferManager::Instance()->GetAllBasicOffers();
  if (!IsAlive()) co_return;

  // No co_await may come between here and the end, or a half-built list would become visible.
  content->DestroyChildren();
  if (!Profile::AdVariant.empty())
    Instantiate<ShopRewardAds>(adRewardTemplate, content)->particles = coinGemParticles;
  if (hasOffers) InstantiateOffers();
  // The extra second puts the rebuild just after the deals' countdown ends: 600 gives 601, while
  // 7200 is capped at 1800.
  if (data.server_time > 0) refreshFreezeTime = std::min(REFRESH_FREEZE_TIME, data.server_time + 1);
  InstantiateDailyDeals(data);
  InstantiatePacks<PremiumChestSlot>(HeaderType::Chest, data.chests, chestTemplate);
  InstantiatePacks<PremiumGemSlot>(HeaderType::Gems, data.gems, gemTemplate, data.gems_action);
  InstantiatePacks<PremiumCoinSlot>(HeaderType::Coins, data.money, coinTemplate);
} catch (const RequestCanceledException&) {
  LogCanceled("PrepareContent");
}

void UIShopScreen::InstantiateOffers() {
  premiumOfferHeader = AddHeader("ShopOffers", {});
  OfferManager::Instance()->ShowOffersInShop(content);
}

void UIShopScreen::InstantiateDailyDeals(const PremiumData& data) {
  if (data.daily_deals.empty() || data.daily_deals.front().daily_deal.empty()) return;
  AddHeader("ShopDailyDeals", data.server_time);
  const Ref<Object> slots = Instantiate(slotsTemplate, content);
  for (int slot = 0;
       const DailyDealData& deal : data.daily_deals.front().daily_deal | std::views::take(COUNT_OF_SLOTS)) {
    Instantiate<DailyDealSlot>(dailyDealTemplate, slots)->InitContents(this, deal, ++slot);
  }
}

// Uses the first entry of the section, and skips the section if that has no header. The header is
// stored under `type` as the target for ScrollToHeader.
template <class Slot>
void UIShopScreen::InstantiatePacks(HeaderType type, const std::vector<PremiumSubData>& section,
                                    const Template& slot, std::optional<int> secondsLeft) {
  if (section.empty() || section.front().header.empty()) return;
  headers[type] = AddHeader(section.front().header.front().text, secondsLeft);
  const Ref<Object> slots = Instantiate(slotsTemplate, content);
  for (const PremiumOffersData& pack : section.front().offers)
    Instantiate<Slot>(slot, slots)->InitContents(this, pack);
}

Ref<Object> UIShopScreen::AddHeader(const std::string& titleKey, std::optional<int> secondsLeft) {
  const auto header = Instantiate<PremiumHeader>(headerTemplate, content);
  header->InitContents(titleKey, secondsLeft);
  return header->Owner();
}

void UIShopScreen::ScrollToHeader(HeaderType header) {
  // A section that was not built, or None, yields an empty Ref, and the list stays where it is.
  if (const Ref<Object> target = headers[header]) scroller->AnimateToItem(target);
}

}  // namespace game
