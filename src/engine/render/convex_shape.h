#pragma once

#include <array>
#include <span>

#include "engine/render/painter.h"

namespace engine {

/// A convex outline that can be cut, carrying its texture coordinates and colours along.
class ConvexShape {
 public:
  explicit ConvexShape(std::span<const PaintVertex> outline);
  ConvexShape(const Rect& rect, const Rect& uv, const Paint& paint);

  std::span<PaintVertex> Corners() { return {corners.data(), count}; }
  std::span<const PaintVertex> Corners() const { return {corners.data(), count}; }

  /// Keeps the side of the line through `point` that `normal` points to.
  void Cut(Vec2 point, Vec2 normal);
  void ClipTo(const Rect& rect);

 private:
  /// Eight corners, and one more for each side of a clipping rectangle.
  static constexpr size_t CAPACITY = 12;

  void Add(const PaintVertex& corner);

  std::array<PaintVertex, CAPACITY> corners;
  size_t count = 0;
};

}  // namespace engine
