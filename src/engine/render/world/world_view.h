#pragma once

#include "engine/core/math.h"

namespace engine {

/// An orthographic look at the world, whose ground is the x-y plane and whose heights are towards -z.
struct WorldView {
  /// `focus` is shown at `focusOnScreen`, given as fractions of the screen from its bottom left. A `tilt` of
  /// 0 degrees looks straight down; more looks towards +y. `halfHeight` is in world units.
  WorldView(Vec3 focus, Vec2 focusOnScreen, float tilt, float halfHeight, Vec2 screen);

  Vec2 ToPixels(Vec3 point) const { return Vec2(axes * (point - focus)) * pixelsPerUnit + focusPixel; }
  Vec2 ToViewport(Vec3 point) const { return ToPixels(point) / screen; }

  /// Greater is farther away.
  float Depth(Vec3 point) const { return (axes * (point - focus)).z; }

  /// Whether any of a ball may be on the screen.
  bool Sees(Vec3 center, float radius) const;

  /// The part of the ground that is on the screen.
  Rect Ground() const;
  /// The point of the ground that is seen at a pixel.
  Vec2 GroundAt(Vec2 pixel) const;

  /// Turns world directions into the screen's: x right, y up, z away.
  glm::mat3 axes;
  Vec3 focus;
  Vec2 screen;
  Vec2 focusPixel;
  float pixelsPerUnit;
};

}  // namespace engine
