#pragma once

#include "game/menu/shell/screen_params.h"
#include "game/prelude.h"

namespace game {

/// The base of the menu's screens. A screen is created inactive, once, and then only shown and hidden.
class UIMenuScreen : public Component {
  COMPONENT(UIMenuScreen, Component)

 public:
  /// Once, while the screen is still inactive, for what it wants ready before its first show.
  virtual void OnCreated() {}
  /// At every show, also while the screen is current. Its object is active by then.
  virtual void OnBeforeShow(ScreenParams /*param*/) {}
  virtual void OnBeforeHide() {}
  /// The player tapped the tab of this screen while it was current.
  virtual void ResetScreen() {}

  void ShowScreen(ScreenName screenName, bool ignoreHistory);
  void BackButtonHandler();

  ScreenName menuScreenName = ScreenName::None;
  /// Where Back leads; with `None` it follows the history.
  ScreenName backMenuScreenName = ScreenName::None;
  bool destroyAfterHide = false;
  bool showTopPanel = true;
  bool showBottomPanel = true;
};

}  // namespace game
