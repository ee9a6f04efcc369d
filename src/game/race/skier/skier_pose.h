#pragma once

#include "engine/core/math.h"

namespace game {

/// How the skier's body follows the finger. It shows in the animation and the spray, never in the motion.
class SkierPose {
 public:
  static constexpr float NEUTRAL = 0.5f;

  /// The finger moved by `delta` pixels during a step.
  void Follow(engine::Vec2 delta, bool movedRight, float step);
  /// The finger rests or is lifted.
  void Relax(float step);

  /// From 0, leaning into a drag to the right, to 1.
  float Lean() const { return lean; }
  /// How hard the skier carves, 0..1.
  float Turn() const { return turn; }

 private:
  float lean = NEUTRAL;
  float turn = 0;
  bool rightDirection = true;
  /// Steps left of the quick change of edges that follows a deep lean.
  int fastTurnCounter = 0;
};

}  // namespace game
