/*
 * Computes one step of the skier's motion and what it costs in stamina. Steer moves only the
 * wanted heading; Advance then turns the real heading towards it, derives a top speed from the
 * turn that is left, changes the speed and points the velocity along the new heading. The turn
 * angle that Advance returns is the kind of value StaminaSpend takes.
 */
#include "game/race/skier/skier_motion.h"

#include "game/race/skier/skier_parameters.h"

namespace game {
namespace {

using engine::Lerp;

constexpr float MAX_TRAVERSE = 85;
constexpr float QUARTER_TURN = 90;
// Keeps the division by the squared top speed in Advance away from zero.
constexpr float MIN_TOP_SPEED = 0.01f;

float TurningRate(const SkierParameters& p) {
  return p.angleStep * (p.skillAngleStepFactor + p.ApplyEffectorSkill(p.effectorAngleStepModifier,
                                                                      p.skillDeepSnowAngleStepFactor,
                                                                      p.skillIceAngleStepFactor));
}

float Acceleration(const SkierParameters& p) {
  return p.acceleration * (p.skillAccelerationFactor + p.ApplyEffectorSkill(p.effectorAccelerationModifier,
                                                                            p.skillDeepSnowAccelerationFactor,
                                                                            p.skillIceAccelerationFactor));
}

/// Only the greater of the two losses counts: that of turning or that of heading across the slope.
float TopSpeedOnSnow(const SkierParameters& p, float turnWeight, float slopeWeight) {
  // With a turn weight of 0.5, a slope weight of 0.2 and a turn multiplier of 0.3, the factor is
  // 0.65, so a top speed of 15 becomes 9.75.
  const float loss = turnWeight > slopeWeight
                         ? Lerp(1, p.basicTurnSpeedMultiplier * p.effectorTurnSpeedModifier, turnWeight)
                         : Lerp(1, p.basicSlopeSpeedMultiplier * p.effectorSlopeSpeedModifier, slopeWeight);
  return p.topSpeed * loss *
         (p.skillTopSpeedFactor + p.ApplyEffectorSkill(p.effectorTopSpeedModifier,
                                                       p.skillDeepSnowTopSpeedFactor,
                                                       p.skillIceTopSpeedFactor));
}

}  // namespace

void SkierMotion::Steer(float degrees) {
  targetAngle = std::clamp(targetAngle + degrees, STRAIGHT_DOWN - MAX_TRAVERSE, STRAIGHT_DOWN + MAX_TRAVERSE);
}

SkierMotion::Step SkierMotion::Advance(const SkierParameters& parameters, const engine::Curve& turnSpeedCurve,
                                       bool isJumping, float step) {
  const float turningRate = TurningRate(parameters);
  const float maxTurn = (isJumping ? SkierParameters::settings.jumpTechniqueParam : turningRate) * step;
  const float wanted = targetAngle - angle;
  // Snaps to the target once it is within reach, so the heading never overshoots. At 80 degrees a
  // second and a step of 0.02, a heading of 180 with a target of 190 becomes 181.6 and leaves 8.4
  // to turn.
  angle = std::abs(wanted) <= maxTurn ? targetAngle : angle + std::copysign(maxTurn, wanted);
  // The wanted heading can lie up to 170 degrees away, so the cap keeps the curve's input within
  // 0..1.
  const float turnAngle = std::min(std::abs(targetAngle - angle), QUARTER_TURN);

  const float turnWeight = turnSpeedCurve(turnAngle / QUARTER_TURN);
  const float slopeWeight = turnSpeedCurve(std::abs(targetAngle - STRAIGHT_DOWN) / QUARTER_TURN);
  const float topSpeed = std::max(
      isJumping ? parameters.topSpeed : TopSpeedOnSnow(parameters, turnWeight, slopeWeight), MIN_TOP_SPEED);

  // The pull fades to zero at top speed and turns into braking above it. At half the top speed
  // three quarters of the acceleration remain.
  const float pull =
      step * Acceleration(parameters) * (1 - glm::dot(velocity, velocity) / (topSpeed * topSpeed));
  // The max keeps y from ending above zero: an uphill velocity drops to 0, and strong braking
  // stops there too.
  velocity.y -= std::max(pull, velocity.y);
  const float traverse = glm::radians(angle - STRAIGHT_DOWN);
  velocity = engine::Vec2{std::sin(traverse), -std::cos(traverse)} * glm::length(velocity);
  return {turningRate, turnAngle, topSpeed};
}

float StaminaSpend(const SkierParameters& parameters, float turnAngle, bool isJumping, float throttle,
                   float step) {
  const float running = step * parameters.effectorStaminaModifier;
  if (turnAngle <= 0 || isJumping) return running * throttle;
  // Only the turning cost is throttled here, and it is charged per step whatever the step's
  // length. With the default spends, 45 degrees and a throttle of 2 it is 0.06 * 2 = 0.12.
  return Lerp(parameters.minStamSpend, parameters.maxStamSpend, turnAngle / QUARTER_TURN) * throttle +
         running;
}

}  // namespace game
