#pragma once

#include "engine/render/world/sprite_renderer.h"
#include "game/prelude.h"

namespace game {

/// Fades a picture of the world in, each time that it is enabled.
class SpriteAlphaLerp : public Component {
  COMPONENT(SpriteAlphaLerp, Component)

 public:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

 private:
  float lerpTime = 1;
  Ref<SpriteRenderer> sprite;
};

}  // namespace game
