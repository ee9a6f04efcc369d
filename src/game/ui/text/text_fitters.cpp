/*
 * Two components that fit one thing to another in their late update: a text's size to its object's
 * height, by measuring a probe letter, and a line's width to another object.
 */
#include "game/ui/text/text_fitters.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace game {

DESCRIBE(TextMeshFontScaler) {
  FIELDS(heightRatio, text);
}

DESCRIBE(Strikethrough) {
  FIELDS(other, overflow);
}

void TextMeshFontScaler::LateUpdate() {
  constexpr float PROBE_SIZE = 10;
  const float height = Owner().Size().y;
  // The initial -1 matches no real height, so the first pass always measures.
  if (std::exchange(scaledForHeight, height) == height) return;

  const std::string shown = std::exchange(text->text, "A");
  text->size = PROBE_SIZE;
  const float probeHeight = text->PreferredSize().y;
  text->text = shown;
  // Height 60, ratio 0.5 and a probe 12 high give 60 * 0.5 * 10 / 12 = 25.
  text->minSize = text->size = std::floor(height * heightRatio * PROBE_SIZE / probeHeight);
}

void Strikethrough::LateUpdate() {
  Owner().rect.sizeDelta.x = other->Size().x * (1 + 2 * overflow);
}

}  // namespace game
