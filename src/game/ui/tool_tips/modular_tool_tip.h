#pragma once

#include <optional>

#include "game/prelude.h"

namespace game {

/// A bubble that shows at once, stays for a time that grows with its text, and fades. See the template
/// UI/ModularToolTip. A bubble that is not inside this object stands over the layout under it, as
/// UI/ToolTipLine does.
class ModularToolTip : public Component {
  COMPONENT(ModularToolTip, Component)

 public:
  /// Shows the bubble, with `message` or else with the text that it has; or hides it when it is showing.
  void PopUpToolTip(std::optional<std::string> message = {});
  /// Also a handler, for a field whose edit makes the message stale.
  void Hide();

  void LateUpdate() override;
  void OnDisable() override { Hide(); }

 private:
  void PopUp() { PopUpToolTip(); }
  Routine FadeOut();
  void SetAlpha(float alpha);
  void HangBelowOwner();

  Ref<Object> tooltip;
  Ref<Image> toolTipImg, upArrowImg, downArrowImg;
  Ref<Text> text;
  /// Alpha lost in a second.
  float animationSpeed = 1;
  /// The fade ends here.
  float minAlpha = 0;
  RoutineHandle fadeOutRoutine;
};

}  // namespace game
