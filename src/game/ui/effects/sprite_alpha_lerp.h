#pragma once

#include "engine/render/world/sprite_renderer.h"
#include "game/prelude.h"

namespace game {

/// Fades a picture of the world in from nothing, in game time, each time that it is enabled.
class SpriteAlphaLerp : public Component {
  COMPONENT(SpriteAlphaLerp, Component)

 public:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override { fading = false; }

 private:
  float lerpTime = 1;
  Ref<SpriteRenderer> sprite;

  Color spriteColor;
  /// 0 to 1 over the fade, which stops as it reaches 1 and so leaves the alpha of the frame before.
  float progress = 0;
  float currentLerpTime = 0;
  bool fading = false;
};

}  // namespace game
