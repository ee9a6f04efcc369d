#pragma once

#include "engine/text/text_layout.h"

namespace engine {

class Painter;

/// How laid-out text is coloured. The alpha of `color` fades everything.
struct TextInk {
  Color color;
  /// Multiplied in at the top of the capitals and at the baseline.
  Color top, bottom;
  float outline = 0;
  Color outlineColor;
  Vec2 shadow;
  Color shadowColor;
};

/// Draws text whose box has its top left corner at `origin`. Glyphs are rasterised at `pixelsPerUnit`, and
/// stand on whole pixels when that is the scale they are shown at.
void PaintText(Painter& painter, const TextLayout& layout, Vec2 origin, const TextInk& ink,
               float pixelsPerUnit);

}  // namespace engine
