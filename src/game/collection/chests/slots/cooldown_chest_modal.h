#pragma once

#include <functional>

#include "game/collection/chests/cooldown_chest.h"
#include "game/prelude.h"

namespace game {

class ChestModal;
class ChestModalRewardAds;
class UITextMeshCountdown;

/// The dialog of a slot that holds a chest. It starts the free unlocking itself; what paying and opening do
/// is up to its opener.
class CooldownChestModal : public Component {
  COMPONENT(CooldownChestModal, Component)

 public:
  void Open(std::shared_ptr<CooldownChest> chestData, std::function<void()> payToOpen,
            std::function<void()> openNow);
  void Refresh();
  void Close() { DestroyObject(); }

  void Update() override;

 private:
  Task<> OnStartUnlockClick();
  void OnPayToOpenClick();
  void OnOpenNowClick();
  void OnStatusChanged();
  void ShowButtons();
  void ShowPrice();

  Ref<Object> unlockTimeContainer, payToOpenButton, openNowButton;
  Ref<Button> startUnlockButton;
  Ref<Text> payToOpenButtonText;
  Ref<Image> payCurrencyImage;
  Ref<UITextMeshCountdown> unlockingCountdown, startUnlockButtonCountdown;
  Ref<ChestModal> chestModal;
  Ref<ChestModalRewardAds> speedUp;

  std::shared_ptr<CooldownChest> cooldownChestData;
  std::function<void()> onPayToOpen, onOpenNow;
};

}  // namespace game
