#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/race/track/course_line.h"

namespace game {

/// What a track file can put on the slope.
enum class FeatureKind {
  Gate,
  Ice,
  DeepSnow,
  /// Ordinary snow, pressed hard: a little faster, and it overrules the zones beneath it.
  Groomed,
  Snag,
  Drum,
  SmallBridge,
  Bridge,
  RockJump,
  LongJump,
  Bump,
  /// Slows time on the approach to the jump that follows it.
  SlowMotion,
  Tree,
  Rock,
  Barrier,
  Cabin,
  Tunnel,
  StartBoost,
  FinishBoost,
  DeepSnowBoost,
  Split,
  Checkpoint,
  Finish,
};

/// One thing on the slope. Terrain zones are the ellipses inscribed in their `size`.
struct Feature {
  FeatureKind kind = FeatureKind::Gate;
  engine::Vec2 position;
  /// Width across the slope and length along it; for a gate, the distance between its poles.
  engine::Vec2 size;
};

/// A track as plain data, with the start at the origin and downhill towards -y.
struct TrackLayout {
  /// The resort's scenery and light.
  std::string theme;
  /// Scatters the scenery.
  unsigned seed = 0;
  bool snow = false;
  bool fog = false;
  CourseLine line;
  /// From the course line to the obstacles that edge the slope.
  float halfWidth = 12;
  /// From the top of the slope down.
  std::vector<Feature> features;
  float finishY = 0;
};

}  // namespace game
