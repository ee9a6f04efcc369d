#pragma once

#include <vector>

#include "engine/ui/spotlight.h"
#include "game/prelude.h"

namespace game {

/// Darkens the screen, and keeps the pointer from it, apart from a round hole over its own object.
class SmartMask : public Component {
  COMPONENT(SmartMask, Component)

 public:
  /// Creates the mask after a moment and fades it in. Ends once it exists.
  Routine DrawMask();
  void ResetMaskPosition();
  void DestroyTexture();

  /// The mask's object; empty while none is shown.
  Ref<Object> ImageCanvas() const { return image ? Ref<Object>(image->Owner()) : nullptr; }

  void OnDestroy() override { DestroyTexture(); }

 private:
  Template imageTemplate;
  /// Lit together with this object, such as the words that say what its button gives; taps still reach only
  /// this object.
  std::vector<Ref<Object>> alsoLit;
  /// Seconds of the fade.
  float lerpTime = 0.3f;
  Ref<Spotlight> image;
};

}  // namespace game
