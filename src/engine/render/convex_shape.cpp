/*
 * Builds a convex outline of painted corners and trims it by straight cuts, with texture
 * coordinates and colours blended where an edge is cut. ClipTo is four such cuts, one per side of
 * the rectangle.
 */
#include "engine/render/convex_shape.h"

namespace engine {

ConvexShape::ConvexShape(std::span<const PaintVertex> outline) {
  for (const PaintVertex& corner : outline) Add(corner);
}

ConvexShape::ConvexShape(const Rect& rect, const Rect& uv, const Paint& paint) {
  Add({rect.min, uv.min, paint.bottom});
  Add({{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, paint.bottom});
  Add({rect.max, uv.max, paint.top});
  Add({{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, paint.top});
}

void ConvexShape::Add(const PaintVertex& corner) {
  // Corners beyond the capacity are dropped.
  if (count < CAPACITY) corners[count++] = corner;
}

// Keeps the side that `normal` points to. A corner exactly on the line is kept, and its zero
// product adds no second corner there.
void ConvexShape::Cut(Vec2 point, Vec2 normal) {
  const ConvexShape whole = *this;
  count = 0;
  for (size_t i = 0; i < whole.count; ++i) {
    const PaintVertex& from = whole.corners[i];
    const PaintVertex& to = whole.corners[(i + 1) % whole.count];
    const float fromSide = glm::dot(from.position - point, normal),
                toSide = glm::dot(to.position - point, normal);
    if (fromSide >= 0) Add(from);
    if (fromSide * toSide >= 0) continue;
    // The signs differ here, so the divisor is not zero. Distances of 3 and -1 give 0.75.
    const float t = fromSide / (fromSide - toSide);
    Add({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
}

void ConvexShape::ClipTo(const Rect& rect) {
  Cut(rect.min, {1, 0});
  Cut(rect.min, {0, 1});
  Cut(rect.max, {-1, 0});
  Cut(rect.max, {0, -1});
}

}  // namespace engine
