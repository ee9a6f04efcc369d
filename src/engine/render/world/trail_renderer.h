#pragma once

#include <deque>

#include "engine/animation/curve.h"
#include "engine/render/sprite.h"
#include "engine/render/world/world_drawable.h"

namespace engine {

/// A ribbon on the ground along the way that its object has come, fading with age.
class TrailRenderer : public WorldComponent {
  COMPONENT(TrailRenderer, WorldComponent)

 public:
  TrailRenderer();

  /// Stretched across the ribbon; its soft edges are the ribbon's.
  Sprite sprite;
  float width = 0.2f;
  Color color;
  /// Seconds of game time that a point lasts.
  float time = 1;
  /// Opacity over a point's life, 0..1.
  Curve fade{{{0, 1}, {1, 0}}};
  /// World units between points.
  float spacing = 0.6f;
  /// While false no ribbon is laid, which leaves a gap.
  bool emitting = true;

  void Clear() { points.clear(); }
  void AddPosition(Vec3 position);
  size_t PositionCount() const { return points.size(); }

  void LateUpdate() override;
  void Draw(WorldCanvas& canvas) override;

 private:
  struct Point {
    Vec2 position;
    double birth;
    /// The ribbon runs on from here to the next point.
    bool joined = true;
  };

  /// Half the ribbon's width at a point, to its right.
  Vec2 SideAt(size_t index) const;

  std::deque<Point> points;
};

}  // namespace engine
