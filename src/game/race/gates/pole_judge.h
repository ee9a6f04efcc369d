#pragma once

#include "engine/core/math.h"

namespace game {

/// The points of a skier that a pole watches.
struct SkierPoints {
  engine::Vec2 body;
  engine::Vec2 leftFront, leftBack, rightFront, rightBack;
};

/// Decides, frame by frame, whether one pole was knocked, missed or passed.
class PoleJudge {
 public:
  /// The side of the pole on which the skis must pass.
  enum class Direction { Left, Right };

  /// How the skier's body went by in one frame: close enough to knock the pole, or only to stir it.
  enum class Brush { None, KnockFromLeft, KnockFromRight, StirFromLeft, StirFromRight };

  PoleJudge() = default;
  PoleJudge(engine::Vec2 pole, Direction side, const SkierPoints& skier);

  Brush Update(const SkierPoints& skier);

  /// After a crash a pole can still be missed, but never passed.
  void DisableIsOver() { shouldCheckOver = false; }

  bool IsKnocked() const { return isKnocked; }
  bool IsMissed() const { return isMissed; }
  bool IsPassed() const { return isOver && !isMissed; }
  bool IsPoleFinished() const { return isOver; }

 private:
  Brush CheckBrush(const SkierPoints& skier) const;
  bool IsPoleMissed(const SkierPoints& skier) const;

  engine::Vec2 pole;
  Direction side = Direction::Left;
  SkierPoints previous;
  bool isKnocked = false;
  bool isMissed = false;
  bool isOver = false;
  bool shouldCheckOver = true;
};

}  // namespace game
