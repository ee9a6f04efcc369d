#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/data/node.h"

namespace engine {

/// Ways from 0 to 1. `Back` overshoots once, `Elastic` rings, `Bounce` lands like a ball, `Step` holds 0.
enum class Ease { Linear, In, Out, InOut, Back, Elastic, Bounce, Step };

float ApplyEase(Ease ease, float t);

/// A smooth function through authored keys that never overshoots them, and is level beyond the ends.
/// Authored as `[[time, value], ...]`, or as the name of an `Ease` over 0..1.
class Curve {
 public:
  /// The straight line from (0, 0) to (1, 1).
  Curve() = default;
  /// Keys are (time, value), in order of time.
  explicit Curve(std::vector<Vec2> keys) : keys(std::move(keys)) {}
  static Curve FromNode(const Node& node);

  float operator()(float time) const;
  /// The time of the last key.
  float Duration() const { return keys.empty() ? 1 : keys.back().x; }

 private:
  float SlopeAt(size_t key) const;

  std::vector<Vec2> keys;
  Ease ease = Ease::Linear;
};

}  // namespace engine
