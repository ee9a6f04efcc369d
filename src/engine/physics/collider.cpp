/*
 * Places a collider in the world: WorldShape derives the area anew from the owner's world matrix
 * on each call, and enabling enters the collider in the list that the physics step walks.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(Collider2D) {
  FIELDS(shape, size, offset, isTrigger);
  OPTIONAL_FIELDS(body);
}

DESCRIBE(ContactListener) {}

Shape Collider2D::WorldShape() const {
  // The first two matrix columns carry scale and rotation: a first column of (0, 2) doubles the
  // width and gives 90 degrees.
  const Mat4 matrix = Owner().WorldMatrix();
  const Vec2 across = matrix[0], along = matrix[1];
  return {.kind = shape,
          .center = matrix * Vec4(offset, 0, 1),
          .size = size * Vec2{glm::length(across), glm::length(along)},
          .angle = glm::degrees(std::atan2(across.y, across.x))};
}

void Collider2D::OnEnable() {
  Physics::Add(*this);
}

}  // namespace engine
