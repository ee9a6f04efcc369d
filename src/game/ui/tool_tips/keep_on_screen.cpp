#include "game/ui/tool_tips/keep_on_screen.h"

#include "engine/scene/describe.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen.h"

namespace game {

DESCRIBE(KeepOnScreen) {
  FIELDS(margin);
}

void KeepOnScreen::LateUpdate() {
  Object& object = Owner();
  RebuildLayout(object);
  object.offset.x = 0;
  // At its full size, so that it does not wander while it grows.
  const float x = object.WorldPosition().x, limit = Screen::CanvasSize().x / 2 - margin;
  const Rect rect = object.LocalRect();
  object.offset.x = std::max(-limit - rect.min.x, std::min(x, limit - rect.max.x)) - x;
}

}  // namespace game
