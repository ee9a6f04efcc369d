/*
 * Holds the steps that shop views share: loading pictures, wording packs, prices and chests, and
 * catching up with the server after a purchase. ReloadAfterPurchase refreshes the profile before
 * the menu's bars are redrawn, and OpenGrantedChest fills in a chest before it is shown.
 */
#include "game/shop/shop_helpers.h"

#include <regex>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/collection/chests/chest_tiers.h"
#include "game/collection/chests/instant_chest.h"
#include "game/content/content_downloader.h"
#include "game/core/profile/profile.h"
#include "game/menu/bars/ui_bottom_panel.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"
#include "game/ui/text/tmp_icons.h"

namespace game {

Task<> ShowServerPicture(Ref<Image> image, std::string name, std::string place) {
  if (name.empty() || !image) co_return;
  image->SetEnabled(false);
  const Sprite picture = co_await ContentDownloader::GetTextureAsSprite(name);
  if (!picture) Log::Info("Server returned null sprite for {}.", place);
  // Checked again after the wait, because the image may have gone during the download. Without a
  // picture it stays hidden.
  if (!picture || !image) co_return;
  image->sprite = picture;
  image->SetEnabled(true);
}

std::string PackName(const std::string& productId) {
  static const auto names =
      ReadAs<OrderedMap<std::string, std::string>>(Node::Load("registries/premium_list.yaml"));
  // The first pattern that matches the whole id wins, so a specific pattern must stand above a
  // general one in the registry.
  for (const auto& [pattern, key] : names) {
    if (std::regex_match(productId, std::regex(pattern))) return Translate(key);
  }
  return "";
}

std::string ShownChestPrice(float gems) {
  // Clamped before rounding to keep the result within an int; a negative price shows as "0".
  return NumberFormatter::SeparateThousands(static_cast<int>(std::lround(std::clamp(gems, 0.f, 1e9f))));
}

void ShowChestLabels(int tier, Text& name, Text& rank) {
  ShowTranslated(name, [tier] { return ChestName(tier); });
  ColorByTier(name, tier);
  ShowTranslated(rank, "ShopChestRank", {{"%s", TmpIcons::GetRankIcon(Profile::Level)}});
}

Task<> ReloadAfterPurchase() {
  co_await Profile::LoadOnlineProfileDataAsync();
  if (Profile::DataInitialized) co_await Profile::LoadCardsAndSkills();
  // The profile is reloaded even when there is no menu to redraw.
  if (!MainMenu()) co_return;
  MainMenu()->RefreshTopPanelData();
  MainMenu()->BottomPanel->RefreshNotification();
}

Task<> OpenGrantedChest(int tier, std::string hash) {
  const auto chest = std::make_shared<InstantChest>();
  co_await chest->SetBasicInfo(tier, hash);
  ShowChestScreen(chest);
}

}  // namespace game
