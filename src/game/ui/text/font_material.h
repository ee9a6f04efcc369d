#pragma once

#include "engine/core/math.h"
#include "engine/core/record.h"

namespace engine {
class Text;
}

namespace game {

/// How a text is drawn besides its colour and size: its outline and its shadow. A row of a table draws the
/// player's own name with another one than the others.
struct FontMaterial {
  /// In canvas units; none at zero.
  float outline = 0;
  engine::Color outlineColor = engine::BLACK;
  /// Y up; none at zero.
  engine::Vec2 shadow{0, 0};
  engine::Color shadowColor = engine::BLACK.WithAlpha(0.45f);
  RECORD(outline, outlineColor, shadow, shadowColor)

  void ApplyTo(engine::Text& text) const;
};

}  // namespace game
