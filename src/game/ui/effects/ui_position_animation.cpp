/*
 * Places the object on a line between two points according to the progress of a timed pass, with
 * the first pass starting from the authored position.
 */
#include "game/ui/effects/ui_position_animation.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(UIPositionAnimation) {
  FIELDS(startPosition, endPosition, lerpCurve, resetPositionAfterAnimation);
}

void UIPositionAnimation::Start() {
  originalPosition = Owner().position;
  const Vec2 path = endPosition - startPosition;
  // A path without length would make the division below one by zero.
  if (path == Vec2(0)) return;
  // Projects the authored position onto the path to find the time already used: from (0, 0) to
  // (100, 0) in 2 s, an object at (25, 0) begins at 0.5 s.
  currentLerpTime = lerpTime * glm::dot(*originalPosition - startPosition, path) / glm::dot(path, path);
}

void UIPositionAnimation::OnDisable() {
  TimedLerp::OnDisable();
  // Before Start nothing has been moved, so the authored position is kept for Start to read.
  if (!originalPosition) return;
  lerpingFirstTime = false;
  MoveTo(startPosition);
}

void UIPositionAnimation::Apply(float progress) {
  MoveTo(Lerp(lerpingFirstTime ? originalPosition.value() : startPosition, endPosition, lerpCurve(progress)));
}

void UIPositionAnimation::OnPassEnded() {
  if (resetPositionAfterAnimation) MoveTo(originalPosition.value());
  lerpingFirstTime = false;
}

void UIPositionAnimation::MoveTo(Vec2 position) {
  Owner().position = {position, Owner().position.z};
}

}  // namespace game
