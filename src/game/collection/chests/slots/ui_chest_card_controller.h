#pragma once

#include "engine/render/sprite.h"
#include "game/collection/chests/cooldown_chest.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class CooldownChestModal;
class UITextMeshCountdown;

/// One chest slot on the home screen.
class UIChestCardController : public Component {
  COMPONENT(UIChestCardController, Component)

 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowChestModal();
  /// The dialog's pay action: it starts, buys or opens, as the slot's status allows.
  Task<> ShowChestMenu();
  Task<> OpenChestWithGems(bool lockedChest);
  Task<> OpenChestScreen();
  void CloseDialog();

  /// A reload empties every slot before it refills them, so the card waits a frame for the outcome.
  Task<> UpdateAccordingToStatus();
  void Draw();
  /// Whether an ad could speed the chest up now.
  bool CheckAds() const;

  int chestIndex = 0;
  Ref<UITextMeshCountdown> countdownCtrl;
  Ref<Image> background, chestImage;
  Ref<Text> gemsText, chestTier;
  Ref<Object> chestShadow, adsAviable;
  Ref<Object> disabledContent, readyToOpenContent, openningContent, openedContent;
  /// By the value of the status.
  std::array<Sprite, 4> BackGrounds;
  Template chestPopup;

  std::shared_ptr<CooldownChest> chestData;
  Ref<CooldownChestModal> popup;
  SingleFlow flow;
};

}  // namespace game
