/*
 * Watches the first touch in each frame and raises the event when it ends outside the pop-up's
 * rectangle. Where the touch began does not matter.
 */
#include "game/ui/tool_tips/click_outside_to_close.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/ui/screen.h"

namespace game {

DESCRIBE(ClickOutsideToClose) {
  FIELDS(popUpArea, clickEvent);
}

bool ClickOutsideToClose::IsWithinSwipeArea(Vec2 pixel) const {
  // The touch comes in pixels and the rectangle is in canvas units, so the point is converted
  // first.
  return popUpArea->WorldRect().Contains(Screen::PixelToCanvas(pixel));
}

void ClickOutsideToClose::OnEnable() {
  enabledInFrame = Time::FrameCount();
}

void ClickOutsideToClose::Update() {
  // The tap that opened the pop-up must not also close it.
  if (Time::FrameCount() == enabledInFrame) return;
  const std::optional<Touch> touch = Input::FirstTouch();
  if (touch && touch->phase == TouchPhase::Ended && !IsWithinSwipeArea(touch->position)) clickEvent.Raise();
}

}  // namespace game
