#pragma once

#include "engine/ui/graphic.h"

namespace engine {

/// Covers its rectangle with its colour, apart from a round hole with a soft edge.
class Spotlight : public Graphic {
  COMPONENT(Spotlight, Graphic)

 public:
  /// The middle of the hole, in world space.
  Vec2 center{0, 0};
  /// In canvas units: clear within the inner radius, fully covered beyond the outer.
  float innerRadius = 100;
  float outerRadius = 140;
  /// In world space: when set, a tap gets through the hole only here, so that whatever else the round hole
  /// shows of its neighbours cannot be pressed.
  Rect passage;

  /// Whether a point of world space can be seen through the hole.
  bool IsInHole(Vec2 point) const { return glm::distance(point, center) <= innerRadius; }

  bool StopsPointerAt(Vec2 point) const override {
    return raycastTarget && !(IsInHole(point) && (passage.IsEmpty() || passage.Contains(point)));
  }
  void Draw(Painter& painter, const Rect& rect) override;
};

}  // namespace engine
