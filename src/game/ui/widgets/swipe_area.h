#pragma once

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

/// Turns a sideways stroke over its object into a call, as of a pair of arrow buttons.
class SwipeArea : public Component, public DragHandler {
  COMPONENT(SwipeArea, Component)

 public:
  bool DragsAlong(int axis) const override { return axis == 0; }
  void OnBeginDrag(const PointerEvent&) override { hasFired = false; }
  void OnDrag(const PointerEvent& event) override;

 private:
  Event<> onSwipeLeft, onSwipeRight;
  /// How far the finger must go, in canvas units.
  float distance = 120;
  bool hasFired = false;
};

}  // namespace game
