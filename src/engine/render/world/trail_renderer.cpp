/*
 * Lays points on the ground as the object moves and joins them into a strip of quads. Points are
 * added at the back and expire from the front once they outlive `time`.
 */
#include "engine/render/world/trail_renderer.h"

#include "engine/core/time.h"
#include "engine/render/world/world_canvas.h"
#include "engine/scene/describe.h"

namespace engine {

DESCRIBE(TrailRenderer) {
  FIELDS(sprite, width, color, time, fade, spacing, emitting);
}

TrailRenderer::TrailRenderer() {
  order = WorldOrder::TRAILS;
}

void TrailRenderer::AddPosition(Vec3 position) {
  points.push_back({position, Time::GameTime()});
}

void TrailRenderer::LateUpdate() {
  while (!points.empty() && Time::GameTime() - points.front().birth > time) points.pop_front();
  if (!emitting) {
    // Cuts the ribbon after its last point, so that the next one laid does not bridge the gap.
    if (!points.empty()) points.back().joined = false;
    return;
  }
  const Vec3 position = Owner().WorldPosition();
  if (points.empty() || glm::distance(Vec2(position), points.back().position) >= spacing)
    AddPosition(position);
}

// Looks only along joined neighbours. A way of (0, 2) gives (1, 0) times half the width. Where
// there is no way to go by, the ribbon narrows to nothing, and a zero vector is not normalized.
Vec2 TrailRenderer::SideAt(size_t index) const {
  const size_t before = index > 0 && points[index - 1].joined ? index - 1 : index;
  const size_t after = index + 1 < points.size() && points[index].joined ? index + 1 : index;
  const Vec2 way = points[after].position - points[before].position;
  return way == Vec2(0) ? way : glm::normalize(Vec2(way.y, -way.x)) * (width / 2);
}

void TrailRenderer::Draw(WorldCanvas& canvas) {
  if (points.empty() || time <= 0) return;
  const WorldView& view = canvas.View();
  const auto edge = [&](size_t index, float u) {
    const float age = static_cast<float>(Time::GameTime() - points[index].birth) / time;
    return PaintVertex{view.ToPixels({points[index].position + SideAt(index) * (2 * u - 1), 0}),
                       {u, 0.5f},
                       color.WithAlpha(color.a * fade(age))};
  };
  // The whole ribbon is one group, sorted by the depth of the view's focus rather than its own.
  canvas.Open({.sprite = &sprite, .spriteWidth = width}, order, view.focus);
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    if (points[i].joined) canvas.Add({edge(i, 0), edge(i, 1), edge(i + 1, 1), edge(i + 1, 0)});
  }
}

}  // namespace engine
