/*
 * Sets the line's width each frame: a width of 200 with overflow 0.1 gives 240.
 */
#include "game/ui/text/strikethrough.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(Strikethrough) {
  FIELDS(other, overflow);
}

void Strikethrough::LateUpdate() {
  Owner().rect.sizeDelta.x = other->Size().x * (1 + 2 * overflow);
}

}  // namespace game
