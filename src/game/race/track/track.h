#pragma once

#include "engine/scene/object.h"

namespace game {

/// What has happened so far in a race. Skill conditions read it.
struct TrackCounters {
  int passGates = 0;
  /// Knock notices, of which one knock gives several.
  int knockedGates = 0;
  int missGates = 0;
  /// Seconds of the current straight run.
  float goingStraight = 0;
};

/// Keeps the counters of a race, on the root of its track.
class Track : public engine::Component, public TrackCounters {
  COMPONENT(Track, engine::Component)

 public:
  void Start() override;
  void FixedUpdate() override;

 private:
  void SetGoingStraight(bool straight);

  bool goingStraightUpdate = false;
};

}  // namespace game
