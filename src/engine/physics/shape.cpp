/*
 * Answers overlap and sweep queries with Box2D's collision functions alone, without a simulated
 * world. Both queries turn a shape into a polygon about the origin and a transform that places it.
 * The surface goes in as A and the mover as B, because Box2D's normals point from A to B, which
 * here means out of the surface.
 */
#include "engine/physics/shape.h"

#include <numbers>

#include <box2d/b2_collision.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {
namespace {

/// Box2D welds the corners of anything thinner.
constexpr float MIN_SIZE = 0.02f;
/// Makes the octagon cover about the area of the ellipse.
constexpr float OCTAGON_SCALE = 1.05f;

b2PolygonShape ToPolygon(const Shape& shape) {
  // A negative size counts like its positive twin.
  const Vec2 half = glm::max(glm::abs(shape.size), MIN_SIZE) / 2.f;
  b2PolygonShape polygon;
  if (shape.kind == Shape::Kind::Box) {
    polygon.SetAsBox(half.x, half.y);
    return polygon;
  }
  std::array<b2Vec2, 8> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    // The half step puts the corners at 22.5, 67.5 degrees and so on, so flat sides face along the
    // axes, at 1.05 * cos(22.5°), about 0.97 of the half size.
    const float turn = (static_cast<float>(i) + 0.5f) * std::numbers::pi_v<float> / 4;
    corners[i] = OCTAGON_SCALE * b2Vec2{half.x * std::cos(turn), half.y * std::sin(turn)};
  }
  polygon.Set(corners.data(), corners.size());
  return polygon;
}

b2Transform ToTransform(const Shape& shape) {
  return {{shape.center.x, shape.center.y}, b2Rot(glm::radians(shape.angle))};
}

}  // namespace

std::optional<ContactPoint2D> FindContact(const Shape& mover, const Shape& surface) {
  const b2PolygonShape a = ToPolygon(surface), b = ToPolygon(mover);
  const b2Transform placeA = ToTransform(surface), placeB = ToTransform(mover);
  b2Manifold manifold;
  b2CollidePolygons(&manifold, &a, placeA, &b, placeB);
  if (manifold.pointCount == 0) return std::nullopt;

  b2WorldManifold world;
  world.Initialize(&manifold, placeA, a.m_radius, placeB, b.m_radius);
  // Separations are negative in an overlap, so the smaller is the deeper: of -0.1 and -0.3 the
  // second is chosen, and the depth becomes 0.3.
  const int deepest = manifold.pointCount > 1 && world.separations[1] < world.separations[0] ? 1 : 0;
  return ContactPoint2D{{world.points[deepest].x, world.points[deepest].y},
                        {world.normal.x, world.normal.y},
                        -world.separations[deepest]};
}

std::optional<float> Sweep(const Shape& mover, Vec2 travel, const Shape& surface) {
  // Box2D's shape cast reports no hit for shapes that overlap at the start, so that case is
  // settled first.
  if (FindContact(mover, surface)) return 0;

  const b2PolygonShape a = ToPolygon(surface), b = ToPolygon(mover);
  b2ShapeCastInput cast;
  cast.proxyA.Set(&a, 0);
  cast.proxyB.Set(&b, 0);
  cast.transformA = ToTransform(surface);
  cast.transformB = ToTransform(mover);
  cast.translationB = {travel.x, travel.y};
  b2ShapeCastOutput hit;
  return b2ShapeCast(&hit, &cast) ? std::optional(hit.lambda) : std::nullopt;
}

}  // namespace engine
