#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

/// A convex area of the x-y plane.
struct Shape {
  /// An ellipse is tested as an octagon.
  enum class Kind { Box, Ellipse };

  Kind kind = Kind::Box;
  Vec2 center;
  Vec2 size{1, 1};
  /// Degrees about z.
  float angle = 0;
};

struct ContactPoint2D {
  Vec2 point;
  /// Out of the surface that was touched.
  Vec2 normal;
  /// How far the two overlap along the normal.
  float depth = 0;
};

/// Where `mover` touches `surface`, if it does.
std::optional<ContactPoint2D> FindContact(const Shape& mover, const Shape& surface);

/// The part of `travel`, 0..1, after which `mover` first touches `surface`; 0 when it starts in touch.
std::optional<float> Sweep(const Shape& mover, Vec2 travel, const Shape& surface);

}  // namespace engine
