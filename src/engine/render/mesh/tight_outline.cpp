#include "engine/render/mesh/tight_outline.h"

#include "engine/render/convex_shape.h"

namespace engine {
namespace {

constexpr int DIRECTIONS = 32, MOST_CUTS = 4;
/// A cut adds an edge, which is not free either: it must save this share of the box.
constexpr float WORTHWHILE_SHARE = 0.05f;

/// The whole figure is on the side of `point` that `normal` points to.
struct Support {
  Vec2 point, normal;
};

std::vector<Support> SupportsOf(const Figure& figure, Vec2 proportions, float margin) {
  std::vector<Support> supports;
  for (int i = 0; i < DIRECTIONS; ++i) {
    const float angle = glm::radians(360.f * static_cast<float>(i) / DIRECTIONS);
    const Vec2 normal = glm::normalize(Vec2(std::cos(angle), std::sin(angle)) / proportions);
    float least = INFINITY;
    for (const Figure::Vertex& vertex : figure.vertices)
      least = std::min(least, glm::dot(Vec2(vertex.position), normal));
    supports.push_back({normal * (least - margin), normal});
  }
  return supports;
}

/// As a share of the box, whose texture coordinates run from 0 to 1.
float ShareOf(ConvexShape& shape) {
  const std::span<PaintVertex> corners = shape.Corners();
  float twiceArea = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i].uv, b = corners[(i + 1) % corners.size()].uv;
    twiceArea += a.x * b.y - a.y * b.x;
  }
  return std::abs(twiceArea) / 2;
}

}  // namespace

std::vector<Vec2> TightOutline(const Figure& figure, const Rect& area, float margin) {
  const std::vector<Support> supports = SupportsOf(figure, area.Size(), margin);
  ConvexShape shape(area, {{0, 0}, {1, 1}}, {});
  for (int cut = 0; cut < MOST_CUTS; ++cut) {
    ConvexShape best = shape;
    for (const Support& support : supports) {
      ConvexShape candidate = shape;
      candidate.Cut(support.point, support.normal);
      if (ShareOf(candidate) < ShareOf(best)) best = candidate;
    }
    if (ShareOf(shape) - ShareOf(best) < WORTHWHILE_SHARE) break;
    shape = best;
  }
  std::vector<Vec2> outline;
  for (const PaintVertex& corner : shape.Corners()) outline.push_back(corner.uv);
  return outline;
}

}  // namespace engine
