#pragma once

#include <functional>

#include "game/prelude.h"

namespace game {

/// A bubble that pops up and stays for a time that grows with its text. See the template UI/ToolTip.
class ToolTipWindow : public Component {
  COMPONENT(ToolTipWindow, Component)

 public:
  void ShowToolTip();
  /// Lets a bubble that is up fade out now.
  void CloseToolTip();

  const std::string& GetText() const;
  void SetText(std::string text);
  /// Kept in the current language, through every change of it.
  void SetText(std::function<std::string()> compose);

  void OnEnable() override;

  /// With no key, the text is whatever a screen sets.
  std::string textKey;

 private:
  Ref<Text> toolTipText;
  Ref<Animator> animator;
};

}  // namespace game
