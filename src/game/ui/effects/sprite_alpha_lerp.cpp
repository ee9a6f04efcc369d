#include "game/ui/effects/sprite_alpha_lerp.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(SpriteAlphaLerp) {
  FIELDS(lerpTime, sprite);
}

void SpriteAlphaLerp::OnEnable() {
  sprite->color.a = 0;
  StartRoutine(Tween(lerpTime, [this](float t) { sprite->color.a = t; }));
}

}  // namespace game
