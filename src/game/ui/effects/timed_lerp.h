#pragma once

#include "game/prelude.h"

namespace game {

/// What the tweens share: passes of `lerpTime` real seconds, so that they also run while the game is paused.
class TimedLerp : public Component {
  COMPONENT(TimedLerp, Component)

 public:
  void Update() override;
  void OnDisable() override { currentLerpTime = 0; }

 protected:
  /// `progress` is 0..1.
  virtual void Apply(float progress) = 0;
  virtual void SwapEnds() = 0;
  /// Called in each frame past the end, after any swap.
  virtual void OnPassEnded() = 0;

  float lerpTime = 1;
  float currentLerpTime = 0;

 private:
  /// Goes back and forth without end.
  bool repeatInOut = false;
  bool deactivateObjectAfterPlay = false;
};

}  // namespace game
