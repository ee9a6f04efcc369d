/*
 * Moves the lean and the carving strength a little each step towards what the finger's drag asks
 * for, and eases the lean back to neutral when the drag stops.
 */
#include "game/race/skier/skier_pose.h"

namespace game {
namespace {

constexpr float DEEP_LEFT_LEAN = 0.85f;
constexpr float DEEP_RIGHT_LEAN = 0.35f;
constexpr float NEUTRAL_BAND = 0.025f;
constexpr int FAST_TURN_STEPS = 10;

/// Changes of pose per second.
constexpr float LEAN_RATE = 1 / 1.3f;
constexpr float FAST_LEAN_RATE = 3;
constexpr float TURN_RATE = 2;

/// Pixels a second at which the finger asks for the hardest carve.
constexpr float FULL_TURN_SPEED = 200;

}  // namespace

void SkierPose::Follow(engine::Vec2 delta, bool movedRight, float step) {
  const bool leansAway = movedRight ? lean > DEEP_LEFT_LEAN : lean < DEEP_RIGHT_LEAN;
  // Reversing out of a deep lean starts ten quick steps; at 0.02 seconds each they shift the lean
  // by up to 0.6.
  if (movedRight != rightDirection && leansAway) fastTurnCounter = FAST_TURN_STEPS;
  rightDirection = movedRight;

  // Two pixels in 0.02 seconds are 100 a second and ask for 0.5. The step must be above zero.
  const float wantedTurn = glm::length(delta) / (step * FULL_TURN_SPEED);
  if (turn > wantedTurn && turn > 0) {
    turn -= TURN_RATE * step;
  } else if (turn < wantedTurn && turn < 1) {
    turn += TURN_RATE * step;
  }

  const float rate = fastTurnCounter > 0 ? FAST_LEAN_RATE : LEAN_RATE;
  if (fastTurnCounter > 0) --fastTurnCounter;
  lean = engine::Clamp01(lean + (delta.x < 0 ? rate : -rate) * step);
}

void SkierPose::Relax(float step) {
  lean = std::abs(lean - NEUTRAL) <= NEUTRAL_BAND ? NEUTRAL : lean - std::copysign(step, lean - NEUTRAL);
}

}  // namespace game
