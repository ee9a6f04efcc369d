#pragma once

#include "engine/core/math.h"
#include "engine/core/record.h"

namespace engine {

class Random;
struct Node;

/// Authored as a number, or as `[min, max]` for a random one between.
struct FloatRange {
  float min = 0;
  float max = min;

  static FloatRange FromNode(const Node& node);
  float Pick(Random& random) const;
};

/// `count` particles at once, `time` seconds into each run of a system.
struct Burst {
  int count = 0;
  float time = 0;
  RECORD(count, time)
};

struct Particle {
  /// In the system's own space, or in the world's when it simulates there.
  Vec3 position{0};
  Vec3 velocity{0};
  /// Seconds. Setting it to 0 ends the particle.
  float remainingLifetime = 0;
  float startLifetime = 0;
  float size = 1;
  /// Degrees, and degrees a second.
  float rotation = 0, spin = 0;
  Color color;

  /// From 0 at birth to 1.
  float Age() const { return InverseLerp(startLifetime, 0, remainingLifetime); }
};

/// A unit vector within `spread` degrees of `direction`; with `flat`, in the x-y plane.
Vec3 RandomDirection(Random& random, Vec3 direction, float spread, bool flat);

}  // namespace engine
