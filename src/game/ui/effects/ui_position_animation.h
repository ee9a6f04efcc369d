#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/ui/effects/timed_lerp.h"

namespace game {

/// Moves its object along a line. One that is authored partway along it starts from there.
class UIPositionAnimation : public TimedLerp {
  COMPONENT(UIPositionAnimation, TimedLerp)

 public:
  void Start() override;
  void OnDisable() override;

 private:
  void Apply(float progress) override;
  void SwapEnds() override { std::swap(startPosition, endPosition); }
  void OnPassEnded() override;
  void MoveTo(Vec2 position);

  Vec2 startPosition, endPosition;
  Curve lerpCurve;
  bool resetPositionAfterAnimation = false;
  /// Known once the component has started.
  std::optional<Vec2> originalPosition;
  bool lerpingFirstTime = true;
};

}  // namespace game
