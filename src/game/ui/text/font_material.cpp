/*
 * Copies the outline and shadow settings onto a text and leaves its colour and size alone.
 */
#include "game/ui/text/font_material.h"

#include "engine/ui/text.h"

namespace game {

void FontMaterial::ApplyTo(engine::Text& text) const {
  text.outline = outline;
  text.outlineColor = outlineColor;
  text.shadow = shadow;
  text.shadowColor = shadowColor;
}

}  // namespace game
