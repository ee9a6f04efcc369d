/*
 * Turns a sprite into one quad in screen pixels, unless it is transparent or out of view.
 */
#include "engine/render/world/sprite_renderer.h"

#include "engine/render/world/world_canvas.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(SpriteRenderer) {
  FIELDS(sprite, size, color, billboard, additive);
}

void SpriteRenderer::Draw(WorldCanvas& canvas) {
  const WorldView& view = canvas.View();
  const Mat4 matrix = Owner().WorldMatrix();
  const Vec3 center = matrix[3];
  // Transposing a rotation inverts it, so this turns the object's axes to face the view; its own
  // turn and scale still apply.
  const glm::mat3 axes = billboard ? glm::transpose(view.axes) * glm::mat3(matrix) : glm::mat3(matrix);
  const Vec3 across = axes[0] * size.x, along = axes[1] * size.y;
  // Half the sum of the sides is never less than half the diagonal: 3.5 against 2.5 for 3 by 4.
  if (color.a <= 0 || !view.Sees(center, (glm::length(across) + glm::length(along)) / 2)) return;

  const auto corner = [&](float u, float v) {
    return PaintVertex{view.ToPixels(center + across * (u - 0.5f) + along * (v - 0.5f)), {u, v}, color};
  };
  canvas.Open({.sprite = &sprite, .spriteWidth = glm::length(across), .additive = additive}, order, center);
  canvas.Add({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

}  // namespace engine
