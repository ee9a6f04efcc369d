/*
 * Adds up frame time and writes its share of `lerpTime` into the sprite's alpha until that share
 * reaches 1.
 */
#include "game/ui/effects/sprite_alpha_lerp.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(SpriteAlphaLerp) {
  FIELDS(lerpTime, sprite);
}

void SpriteAlphaLerp::OnEnable() {
  progress = currentLerpTime = 0;
  // Read anew at each enabling, so the sprite keeps its current tint and only the alpha is
  // replaced.
  spriteColor = sprite->color;
  spriteColor.a = 0;
  sprite->color = spriteColor;
  fading = true;
}

void SpriteAlphaLerp::Update() {
  if (!fading || progress >= 1) return;
  spriteColor.a = progress;
  sprite->color = spriteColor;
  currentLerpTime += Time::DeltaTime();
  progress = currentLerpTime / lerpTime;
}

}  // namespace game
