#pragma once

#include <map>

#include "game/menu/shell/ui_menu_screen.h"

namespace game {

class FocusParticles;
class ShopChestModal;
class SmoothScrollToItem;
struct PremiumData;
struct PremiumSubData;

/// A section of the shop.
enum class HeaderType { None, Gems, Coins, Chest };

/// The shop: one list of free coins, offers, daily deals, chests, gems and coins, rebuilt from the server's
/// answer whenever that has gone stale.
class UIShopScreen : public UIMenuScreen {
  COMPONENT(UIShopScreen, UIMenuScreen)

 public:
  /// The screen parameter that holds the `HeaderType` to scroll to.
  static constexpr const char* SCROLL_TO_HEADER = "scroll_to_header";

  /// Makes the next rebuild ignore the refresh period. Set by whatever changes what the shop would show.
  static inline bool forceRefresh = true;
  /// The header of the offers, which goes when the last of them does.
  static inline Ref<Object> premiumOfferHeader;

  void OnCreated() override { BuildInAdvance(); }
  void OnBeforeShow(ScreenParams param) override;
  void Update() override;

  /// Rebuilds now, unless a rebuild is running.
  void Refresh();

  Ref<FocusParticles> coinGemParticles;
  Ref<ShopChestModal> shopChestModal;

 private:
  Task<> BuildInAdvance();
  bool IsStale() const;
  Task<> PrepareContent();
  /// Rebuilds again for each refresh that was asked for meanwhile.
  Task<> RebuildUntilCurrent();
  Task<> Rebuild();
  void InstantiateOffers();
  void InstantiateDailyDeals(const PremiumData& data);
  template <class Slot>
  void InstantiatePacks(HeaderType type, const std::vector<PremiumSubData>& section, const Template& slot,
                        std::optional<int> secondsLeft = {});
  Ref<Object> AddHeader(const std::string& titleKey, std::optional<int> secondsLeft);
  void ScrollToHeader(HeaderType header);

  Ref<Object> content, lockedPremium;
  Ref<SmoothScrollToItem> scroller;
  Template adRewardTemplate, headerTemplate, slotsTemplate, dailyDealTemplate, chestTemplate, gemTemplate,
      coinTemplate;

  Task<> rebuild;
  bool refreshQueued = false;
  /// In real seconds: when the last rebuild began, and how long its content lasts.
  double lastRefresh = 0;
  double refreshFreezeTime = 0;
  std::map<HeaderType, Ref<Object>> headers;
  /// Where to scroll once there is content.
  HeaderType scrollHeader = HeaderType::None;
};

}  // namespace game
