#pragma once

#include "engine/ui/control.h"

namespace engine {

class Button : public Control {
  COMPONENT(Button, Control)

 public:
  /// Raised before the listeners of any button or toggle that is tapped and not `silent`.
  static inline Event<> OnAnyTap;

  /// Calls the listeners as a tap would: only if the button is active and interactable.
  void Click();

  void OnClick(const PointerEvent&) override;

  ControlEvent<> onClick;
  /// For a button that makes a sound of its own, or none.
  bool silent = false;
};

}  // namespace engine
