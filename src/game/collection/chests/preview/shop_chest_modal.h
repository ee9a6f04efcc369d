#pragma once

#include "game/collection/chests/preview/chest_modal.h"
#include "game/shop/ui_shop_screen.h"

namespace game {

/// Sells a chest through its preview. It takes the price from the mirror of the balances; the purchase on the
/// server is the seller's.
class ShopChestModal : public Component {
  COMPONENT(ShopChestModal, Component)

 public:
  void Open(ModalChestInfo info, std::function<void()> confirm);

 private:
  Task<> OpenChest();
  void GoToGems() { GoToShop(HeaderType::Gems); }
  void GoToCoins() { GoToShop(HeaderType::Coins); }
  void GoToShop(HeaderType section);
  void CloseWindow();

  Template chestModalPrefab;
  ModalChestInfo chestInfo;
  std::function<void()> confirmCallback;
  Ref<ChestModal> chestModalWindow;
};

}  // namespace game
