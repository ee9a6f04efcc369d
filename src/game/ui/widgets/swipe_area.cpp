/*
 * Raises a left or right event once per drag, as soon as sideways travel reaches `distance`: at
 * 120, -130 raises `onSwipeLeft`.
 */
#include "game/ui/widgets/swipe_area.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(SwipeArea) {
  FIELDS(onSwipeLeft, onSwipeRight, distance);
}

void SwipeArea::OnDrag(const PointerEvent& event) {
  const float travel = event.Travel().x;
  if (hasFired || std::abs(travel) < distance) return;
  hasFired = true;
  (travel < 0 ? onSwipeLeft : onSwipeRight).Raise();
}

}  // namespace game
