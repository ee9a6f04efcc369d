/*
 * Turns an object's anchors, pivot, size and transform into rectangles and matrices, and turns
 * world positions and rotations back into local ones. Results are worked out afresh on each call
 * by walking up the parents; nothing is cached here.
 */
#include "engine/scene/object.h"

namespace engine {

Rect Object::ParentRect() const {
  return parent ? parent->LocalRect() : Rect{};
}

Rect Object::LocalRect() const {
  // With equal anchors the parent's size would be multiplied by zero, so the walk up the parents
  // can end here.
  return LocalRect(rect.anchorMin == rect.anchorMax ? Rect{} : ParentRect());
}

Rect Object::LocalRect(const Rect& parentRect) const {
  const Vec2 size = parentRect.Size() * (rect.anchorMax - rect.anchorMin) + rect.sizeDelta;
  return {-rect.pivot * size, (1.f - rect.pivot) * size};
}

void Object::SetSize(Vec2 size) {
  rect.sizeDelta += size - Size();
}

Mat4 Object::LocalMatrix(const Rect& parentRect) const {
  const Vec2 anchor =
      parentRect.min + parentRect.Size() * glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot);
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(Vec3(anchor, 0) + position + offset, 1)};
}

Mat4 Object::WorldMatrix() const {
  // A scene's hidden root stays at the origin.
  if (!parent || parent->scene) return LocalMatrix({});
  return parent->WorldMatrix() * LocalMatrix(ParentRect());
}

Rect Object::WorldRect() const {
  const Rect local = LocalRect();
  const Mat4 matrix = WorldMatrix();
  const Vec2 center = matrix * Vec4(local.Center(), 0, 1);
  const Vec2 half = glm::abs(local.Size()) * 0.5f;
  // Taking absolute values gives the upright box around a turned one: a 4 by 2 rect turned by 90
  // degrees has a half of (2, 1) and a reach of (1, 2).
  const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
  return {center - reach, center + reach};
}

void Object::SetWorldPosition(Vec3 target) {
  const Mat4 parentMatrix = parent ? parent->WorldMatrix() : Mat4(1);
  // A parent scaled to nothing puts every position in the same place.
  if (glm::determinant(parentMatrix) == 0) return;
  // What is left of the translation without `position`: the anchor point plus `offset`.
  const Vec3 anchor = Vec3(LocalMatrix(ParentRect())[3]) - position;
  position = Vec3(glm::inverse(parentMatrix) * Vec4(target, 1)) - anchor;
}

Quat Object::WorldRotation() const {
  return parent ? parent->WorldRotation() * rotation : rotation;
}

void Object::SetWorldRotation(Quat target) {
  rotation = parent ? glm::inverse(parent->WorldRotation()) * target : target;
}

}  // namespace engine
