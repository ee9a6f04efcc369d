#pragma once

#include "game/prelude.h"

namespace game {

class ToolTipWindow;
class UIResortSliderMainMenu;

/// The look of the home screen's play button, and its word on what a locked resort still needs.
class PlayButton : public Component {
  COMPONENT(PlayButton, Component)

 public:
  /// Raise it to show or hide the button.
  static inline Event<bool> OnSetActiveBtn;
  /// Raise it with whether the selected resort is unlocked.
  static inline Event<bool> OnRefreshUnlockBtn;

  void OnEnable() override;

 private:
  void RefreshUnlockBtn(bool unlocked);
  void ShowTooltip();
  static std::string GenerateToolTip(int resortId);

  Ref<Image> btnImage;
  Ref<Text> btnText;
  /// The opacity of the locked look.
  float alphaValue = 0.5f;
  Ref<ToolTipWindow> toolTip;
  Ref<UIResortSliderMainMenu> resortSlider;
  bool isClickable = false;
};

}  // namespace game
