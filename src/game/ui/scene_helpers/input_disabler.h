#pragma once

#include "engine/ui/canvas.h"
#include "game/prelude.h"

namespace game {

class UITracksSlider;

/// Blocks the whole interface, the track carousel with it, from `Disable` until its own object is next
/// enabled: a change of scene must not take a tap meant for the screen that is going.
class InputDisabler : public Component {
  COMPONENT(InputDisabler, Component)

 public:
  void Disable();
  void OnEnable() override { Restore(); }
  /// Gone before its object came back, as in a restart: it gives back what it took all the same.
  void OnDestroy() override { Restore(); }

 private:
  void Restore();

  /// Only those that this component switched off.
  std::vector<Ref<Canvas>> raycasters;
  Ref<UITracksSlider> slider;
};

}  // namespace game
