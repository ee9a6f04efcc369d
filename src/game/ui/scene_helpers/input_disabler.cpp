#include "game/ui/scene_helpers/input_disabler.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"
#include "game/menu/tracks/ui_tracks_slider.h"

namespace game {

DESCRIBE(InputDisabler) {
  HANDLERS(Disable);
}

void InputDisabler::Disable() {
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    // The store's sheet and a simulated ad stay usable, as they do while the global switch is off.
    if (canvas->alwaysInteractive) continue;
    if (std::exchange(canvas->takesInput, false)) raycasters.push_back(canvas);
  }
  if (const Ref<UITracksSlider> carousel = Scenes::FindFirst<UITracksSlider>();
      carousel && carousel->IsEnabled()) {
    carousel->SetEnabled(false);
    slider = carousel;
  }
}

void InputDisabler::Restore() {
  for (const Ref<Canvas>& canvas : std::exchange(raycasters, {})) {
    if (canvas) canvas->takesInput = true;
  }
  if (const Ref<UITracksSlider> carousel = std::exchange(slider, nullptr)) carousel->SetEnabled(true);
}

}  // namespace game
