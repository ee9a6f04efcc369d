#pragma once

#include "game/collection/chests/chest_navigation.h"
#include "game/prelude.h"

namespace game {

/// Behind the spinner while a purchase waits for the server.
inline constexpr Color PURCHASE_SHADE{0.3f, 0.3f, 0.3f, 0.5f};

/// Puts a picture of the content server into `image`, which is hidden while it has none. An empty name
/// leaves the image as it was authored. `place` names the view and the field for the log.
Task<> ShowServerPicture(Ref<Image> image, std::string name, std::string place);

/// The name of a pack, from registries/premium_list.yaml; empty when it is not listed.
std::string PackName(const std::string& productId);

/// A chest pack's price in gems as its slot shows it: whole, and rounded, so 99.6 shows as "100" though 99
/// are charged.
std::string ShownChestPrice(float gems);

/// Writes a chest's tier, in that tier's colours, and the rank that its contents are for.
void ShowChestLabels(int tier, Text& name, Text& rank);

/// Reloads balances, cards and skills, and redraws the menu's bars.
Task<> ReloadAfterPurchase();

/// Fetches what the server granted under `hash`, and deals it on the chest screen.
Task<> OpenGrantedChest(int tier, std::string hash);

}  // namespace game
