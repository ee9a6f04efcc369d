/*
 * Draws the cover as two rings of quads around the hole, one fading in and one solid, cut to the
 * rectangle by the clip. Nothing is drawn within the inner radius.
 */
#include "engine/ui/spotlight.h"

#include <array>
#include <numbers>

#include "engine/render/painter.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr int SEGMENTS = 64;

Vec2 Direction(int segment) {
  // The remainder brings the end of the last segment back to angle 0, so the ring closes on
  // exactly the vertex it began with.
  const float angle = static_cast<float>(segment % SEGMENTS) * 2 * std::numbers::pi_v<float> / SEGMENTS;
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

DESCRIBE(Spotlight) {
  FIELDS(center, innerRadius, outerRadius);
}

void Spotlight::Draw(Painter& painter, const Rect& rect) {
  const Vec2 middle = Owner().ToLocal(Vec3(center, 0));
  // No corner is further from the hole's middle than the distance to the rectangle's centre plus
  // half its diagonal; this adds the whole diagonal.
  const float beyondCorners = outerRadius + glm::distance(middle, rect.Center()) + glm::length(rect.Size());
  painter.state.clip = painter.state.clip.Intersection(painter.state.transform(rect));
  const auto drawRing = [&](float from, float to, Color inside) {
    for (int segment = 0; segment < SEGMENTS; ++segment) {
      const Vec2 first = Direction(segment), second = Direction(segment + 1);
      painter.Polygon(std::array<PaintVertex, 4>{{{middle + first * from, {}, inside},
                                                  {middle + first * to, {}, color},
                                                  {middle + second * to, {}, color},
                                                  {middle + second * from, {}, inside}}},
                      {});
    }
  };
  // Keeps the colour's hue at alpha 0, so only the opacity changes across the soft edge.
  drawRing(innerRadius, outerRadius, color.WithAlpha(0));
  drawRing(outerRadius, beyondCorners, color);
}

}  // namespace engine
