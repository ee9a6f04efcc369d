#pragma once

#include "engine/animation/curve.h"
#include "engine/core/math.h"

namespace game {

struct SkierParameters;

/// Headings are degrees about z. More than this turns towards +x.
inline constexpr float STRAIGHT_DOWN = 180;

/// The top-down motion model: the heading chases the one that the player asks for, and the speed chases a
/// top speed that falls with the size of the turn.
struct SkierMotion {
  /// What one step worked with.
  struct Step {
    /// Degrees a second.
    float turningRate = 0;
    /// Degrees still to turn, 0..90.
    float turnAngle = 0;
    float topSpeed = 0;
  };

  /// Units a second.
  engine::Vec2 velocity;
  float angle = STRAIGHT_DOWN;
  float targetAngle = STRAIGHT_DOWN;

  /// Turns the wanted heading, which stops just short of straight across the slope.
  void Steer(float degrees);

  /// `turnSpeedCurve` maps an angle, in quarter turns, to the weight of its speed loss.
  Step Advance(const SkierParameters& parameters, const engine::Curve& turnSpeedCurve, bool isJumping,
               float step);
};

/// The stamina that one step costs. `throttle` is 1 for a card that suits the track and 2 otherwise.
float StaminaSpend(const SkierParameters& parameters, float turnAngle, bool isJumping, float throttle,
                   float step);

}  // namespace game
