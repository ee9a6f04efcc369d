#pragma once

#include "game/prelude.h"

namespace game {

/// After a loss: says how to do better, and leads with one tap to where that can be done.
class GameplayTipBox : public Component {
  COMPONENT(GameplayTipBox, Component)

 public:
  void Start() override;

 private:
  static void GoToPreplay();
  static void GoTopProfileDeck();
  static void GoToShop();

  void ShowTip(const Template& tip, void (*shortcut)());

  Ref<Object> tipContainer;
  Template rightSpecializationTipTemplate, equipSkillsTipTemplate, upgradeCardsTipTemplate;
  Ref<Button> mButton;
};

}  // namespace game
