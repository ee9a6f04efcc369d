#include "game/ui/scene_helpers/input_disabler.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(InputDisabler) {
  HANDLERS(Disable);
}

void InputDisabler::Disable() {
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    if (canvas->alwaysInteractive) continue;
    if (std::exchange(canvas->takesInput, false)) raycasters.push_back(canvas);
  }
}

void InputDisabler::OnEnable() {
  for (const Ref<Canvas>& canvas : std::exchange(raycasters, {})) {
    if (canvas) canvas->takesInput = true;
  }
}

}  // namespace game
