/*
 * Sells a chest from its preview window. A press on the button compares the balances with the
 * price, gems first. If both suffice, the price is taken, the seller's callback runs and the
 * window closes; otherwise a dialog offers the shop, and agreeing closes the window too.
 */
#include "game/collection/chests/preview/shop_chest_modal.h"

#include "engine/scene/describe.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/ui/dialogs/modal_window.h"

namespace game {

DESCRIBE(ShopChestModal) {
  FIELDS(chestModalPrefab);
  HANDLERS(GoToGems, GoToCoins);
}

void ShopChestModal::Open(ModalChestInfo info, std::function<void()> confirm) {
  chestInfo = std::move(info);
  confirmCallback = std::move(confirm);
  chestModalWindow = Instantiate<ChestModal>(chestModalPrefab, MainMenu());
  chestModalWindow->Open(chestInfo, /*showButtons=*/true, [self = Ref(this)] { self->OpenChest(); });
}

Task<> ShopChestModal::OpenChest() {
  // A price left at 0 is passed by any balance that is not negative, so 400 coins against a
  // coinPrice of 500 reach the second dialog.
  if (Profile::Gems < chestInfo.gemPrice) {
    if (co_await ModalWindow::ShowNoGemsDialog()) GoToGems();
  } else if (Profile::Money < chestInfo.coinPrice) {
    if (co_await ModalWindow::ShowNoCoinsDialog()) GoToCoins();
  } else {
    Profile::Gems -= chestInfo.gemPrice;
    Profile::Money -= chestInfo.coinPrice;
    if (confirmCallback) confirmCallback();
    CloseWindow();
  }
}

void ShopChestModal::GoToShop(HeaderType section) {
  ShowShopAt(section);
  CloseWindow();
}

void ShopChestModal::CloseWindow() {
  if (chestModalWindow) chestModalWindow->Close();
}

}  // namespace game
