/*
 * Each function turns its argument into a keyed parameter of a main menu screen; the chest screen
 * reads "chest" and "chests", so these keys must match there.
 */
#include "game/collection/chests/chest_navigation.h"

#include "game/menu/shell/ui_main_menu.h"

namespace game {

void ShowChestScreen(std::shared_ptr<IChest> chest) {
  MainMenu()->ShowScreen(ScreenName::Chest, {{"chest", std::move(chest)}}, /*ignoreInHistory=*/true);
}

void ShowChestScreen(std::vector<std::shared_ptr<IChest>> chests) {
  MainMenu()->ShowScreen(ScreenName::Chest, {{"chests", std::move(chests)}}, /*ignoreInHistory=*/true);
}

void ShowShopAt(HeaderType section) {
  MainMenu()->ShowScreen(ScreenName::Shop, {{UIShopScreen::SCROLL_TO_HEADER, section}});
}

}  // namespace game
