#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Shows what lies behind its rectangle, blurred and multiplied with its colour.
class Blur : public Graphic {
  COMPONENT(Blur, Graphic)

 public:
  /// The radius, in canvas units.
  float size = 24;

  void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
