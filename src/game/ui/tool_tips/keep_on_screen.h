#pragma once

#include "game/prelude.h"

namespace game {

/// Slides its object sideways so that it stays on the screen, as a bubble beside the edge must.
class KeepOnScreen : public Component {
  COMPONENT(KeepOnScreen, Component)

 public:
  void LateUpdate() override;

 private:
  float margin = 16;
};

}  // namespace game
