#pragma once

#include <string>
#include <vector>

#include "engine/core/record.h"
#include "game/race/track/track_layout.h"

namespace game {

/// One line of a track file: a feature, once for each entry of `x`.
struct Placement {
  FeatureKind put = FeatureKind::Gate;
  /// How far each copy lies below the feature before it.
  float after = 0;
  /// Moves these copies further down without moving what follows them.
  float ahead = 0;
  /// Offsets from the course line; positive is to the right of the screen.
  std::vector<float> x{0};
  /// Replaces the feature's usual width or length, unless 0.
  float width = 0;
  float length = 0;
  RECORD(put, after, ahead, x, width, length)
};

/// A track as it is written; see docs/tracks.md.
struct TrackPlan {
  std::string theme;
  int seed = 0;
  bool snow = false;
  bool fog = false;
  float width = 24;
  float gateWidth = 7;
  /// See `CourseLine`.
  std::vector<float> bends;
  std::vector<Placement> run;
};

/// Gives every feature its place. Throws `std::invalid_argument` unless the plan has exactly one finish.
TrackLayout LayOut(const TrackPlan& plan);

/// Whether the feature is a line across the whole slope.
bool IsLine(FeatureKind kind);
bool IsObstacle(FeatureKind kind);

}  // namespace game
