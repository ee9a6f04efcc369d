#pragma once

#include <vector>

#include "game/race/track/track_layout.h"

namespace autopilot {

/// A smooth way down a track, through its gates and tunnels and clear of its obstacles.
class RacingLine {
 public:
  /// `boldness` runs from 0, through the middle of every gate, to 1, brushing the poles.
  RacingLine(const game::TrackLayout& track, float boldness);

  float XAt(float y) const;
  /// The units across the slope per unit down it.
  float SlopeAt(float y) const;

 private:
  /// At equal steps down from the start.
  std::vector<float> xs;
};

}  // namespace autopilot
