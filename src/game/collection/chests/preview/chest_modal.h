#pragma once

#include <functional>

#include "game/collection/chests/preview/modal_chest_info.h"
#include "game/prelude.h"

namespace game {

/// One row of a preview's guaranteed cards.
class AtLeastCard : public Component {
  COMPONENT(AtLeastCard, Component)

 public:
  void SetAtLeastData(int amount, int rarity);

 private:
  Ref<Image> Icon;
  Ref<Text> Amount, Rarity;
};

/// Shows what a chest holds, and may offer it for a price. Chests/ChestModal is such a dialog.
class ChestModal : public Component {
  COMPONENT(ChestModal, Component)

 public:
  void Open(const ModalChestInfo& info, bool showButtons, std::function<void()> buttonAction = nullptr);
  void Close() { DestroyObject(); }

 private:
  void OnClickDestroy() { Close(); }
  void OnBtnClick();
  void ShowAtLeastCards(const std::vector<ModalAtLeastCards>& rows);
  void ShowPrice(const ModalChestInfo& info);

  Ref<Text> cards, coins, chestHeaderText;
  Ref<Image> chestImage;
  Template atLeastCard;
  Ref<Object> atLeastPanel, atLeastRewardsContainer;
  /// A dialog with buttons of its own leaves these three out.
  Ref<Object> buttonHolder;
  Ref<Text> buttonText;
  Ref<Image> currencyImage;
  std::function<void()> onButtonClick;
};

}  // namespace game
