#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace game {

/// Blocks all of the interface from `Disable` until its own object is next enabled.
class InputDisabler : public Component {
  COMPONENT(InputDisabler, Component)

 public:
  void Disable();
  void OnEnable() override;

 private:
  /// Those that this component switched off.
  std::vector<Ref<Canvas>> raycasters;
};

}  // namespace game
