#pragma once

#include <optional>

#include "autopilot/racing_line.h"
#include "engine/scene/object.h"

namespace game {
class Skier;
}

namespace autopilot {

/// Races the real skier with a made-up finger. It reads the track and the skier, and acts only through input.
class Autopilot {
 public:
  /// `skill` runs from 0, a beginner who weaves and skids through the middle of each gate, to 1.
  Autopilot(game::Skier& skier, float skill);
  /// Lifts the finger.
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  /// The skier of the race that is ready to start or under way, if there is one.
  static engine::Ref<game::Skier> FindSkier();

  /// Moves the finger for the coming frame.
  void Steer();

  bool HasFinished() const { return finished; }
  /// A freeride crash does not count, since the race goes on.
  bool HasCrashed() const { return crashed; }

 private:
  float WantedAngle() const;
  float AngleAlongLine() const;

  engine::Ref<game::Skier> skier;
  float skill;
  RacingLine line;
  std::optional<engine::Vec2> finger;
  bool finished = false;
  bool crashed = false;
};

}  // namespace autopilot
