#pragma once

#include <deque>
#include <optional>

#include "engine/input/touch.h"

namespace engine {

/// Deals the touches of frames out to fixed steps, of which a frame may have none or several. Each
/// touch begins in exactly one step, and the steps' deltas add up to the finger's whole travel.
class StepTouches {
 public:
  void AddFrame(const Touch& touch);

  /// The touch for a step that stands for `realSeconds`.
  std::optional<Touch> NextStep(float realSeconds);

  /// Forgets what no step has seen, so that a pause does not store up steering.
  void DropUnseen();

 private:
  struct Stroke {
    Vec2 position;  ///< Where the last step saw the finger.
    Vec2 unseenTravel;
    float unseenSeconds = 0;
    bool announced = false;
    bool lifted = false;
  };

  std::deque<Stroke> strokes;
};

}  // namespace engine
