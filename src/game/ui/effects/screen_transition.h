#pragma once

#include "game/prelude.h"

namespace game {

/// Fades its object in each time that it is enabled.
class ScreenTransition : public Component {
  COMPONENT(ScreenTransition, Component)

 public:
  void OnEnable() override;

 private:
  float transitionTime = 1;
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace game
