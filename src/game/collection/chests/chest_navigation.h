#pragma once

#include <memory>

#include "game/collection/chests/chest_reward.h"
#include "game/shop/ui_shop_screen.h"

namespace game {

/// Opens a chest whose contents have been fetched. Going back from there returns to the current screen.
void ShowChestScreen(std::shared_ptr<IChest> chest);
/// Opens them one after the other.
void ShowChestScreen(std::vector<std::shared_ptr<IChest>> chests);

void ShowShopAt(HeaderType section);

}  // namespace game
