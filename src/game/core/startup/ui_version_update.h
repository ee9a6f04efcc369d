#pragma once

#include "game/menu/shell/ui_menu_screen.h"

namespace game {

/// Tells the player that this version is too old. It offers no way into the game.
class UIVersionUpdate : public UIMenuScreen {
  COMPONENT(UIVersionUpdate, UIMenuScreen)
 public:
  void OnUpdateBtnClick();
  void OnLaterBtnClick();
};

}  // namespace game
