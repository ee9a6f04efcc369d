/*
 * Hands the share of the pass that has gone by to the subclass, and once time has run out swaps
 * the ends, notifies the subclass and deactivates the object, as configured.
 */
#include "game/ui/effects/timed_lerp.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(TimedLerp) {
  FIELDS(lerpTime, repeatInOut, deactivateObjectAfterPlay);
}

void TimedLerp::Update() {
  if (currentLerpTime <= lerpTime) {
    // A pass without duration applies its end at once instead of dividing by zero.
    Apply(lerpTime > 0 ? currentLerpTime / lerpTime : 1);
    currentLerpTime += Time::UnscaledDeltaTime();
    return;
  }
  if (repeatInOut) {
    currentLerpTime = 0;
    SwapEnds();
  }
  OnPassEnded();
  if (deactivateObjectAfterPlay) SetActive(false);
}

}  // namespace game
