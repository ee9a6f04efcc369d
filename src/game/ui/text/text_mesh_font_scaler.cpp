/*
 * Measures the letter "A" at a known size and scales that size in proportion to the object's
 * height, then does nothing until the height changes.
 */
#include "game/ui/text/text_mesh_font_scaler.h"

#include "engine/scene/describe.h"
#include "engine/ui/text.h"

namespace game {
namespace {

/// The size at which the letter is measured.
constexpr float PROBE_SIZE = 10;

}  // namespace

DESCRIBE(TextMeshFontScaler) {
  FIELDS(heightRatio, text);
}

void TextMeshFontScaler::LateUpdate() {
  const float height = Owner().Size().y;
  if (std::exchange(scaledForHeight, height) == height) return;

  const std::string shown = std::exchange(text->text, "A");
  // The minimum goes along with the size, so that shrinking to fit cannot alter the measurement.
  text->minSize = text->size = PROBE_SIZE;
  const float probeHeight = text->PreferredSize().y;
  text->text = shown;
  // Height 80, ratio 0.5 and a probe 16 high give 25.
  text->minSize = text->size = std::floor(height * heightRatio * PROBE_SIZE / probeHeight);
}

}  // namespace game
