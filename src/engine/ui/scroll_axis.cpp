/*
 * Moves a scroll offset along one axis. DragTo follows the finger and tracks its speed, and Coast
 * carries that velocity on, slowing it inside the range and springing back from outside it.
 */
#include "engine/ui/scroll_axis.h"

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float FRICTION = 2.6f;         // Per second.
constexpr float SPRING = 16;             // Radians per second, critically damped.
constexpr float VELOCITY_TRACKING = 24;  // Per second.
constexpr float RESTING_SPEED = 12;
constexpr float RESTING_OVERSHOOT = 0.5f;

/// The share of the viewport that the hardest pull can uncover.
constexpr float MOST_STRETCH = 0.4f;

}  // namespace

float ScrollAxis::Overshoot() const {
  return offset - std::clamp(offset, 0.f, range);
}

void ScrollAxis::DragTo(float wanted, float viewportLength, float seconds) {
  const float before = offset;
  offset = wanted;
  if (const float pull = Overshoot(); pull != 0) {
    const float limit = viewportLength * MOST_STRETCH;
    // Nears the limit but never reaches it: with a limit of 400, a pull of 400 shows as 200.
    offset += pull * limit / (std::abs(pull) + limit) - pull;
  }
  if (seconds > 0) velocity = Lerp(velocity, (offset - before) / seconds, VELOCITY_TRACKING * seconds);
}

// Undoes the resistance of DragTo, turning 200 back into 400. The floor of 1 avoids dividing by 0
// at the limit.
float ScrollAxis::Unresisted(float viewportLength) const {
  const float stretch = Overshoot();
  const float limit = viewportLength * MOST_STRETCH;
  return offset - stretch + stretch * limit / std::max(limit - std::abs(stretch), 1.f);
}

void ScrollAxis::Coast(float seconds) {
  if (const float overshoot = Overshoot(); overshoot != 0) {
    // The exact solution for a critically damped spring, so a long frame cannot make it unstable.
    const float decay = std::exp(-SPRING * seconds);
    const float push = (velocity + SPRING * overshoot) * seconds;
    const float remaining = (overshoot + push) * decay;
    velocity = (velocity - SPRING * push) * decay;
    offset -= overshoot;
    if (std::abs(remaining) < RESTING_OVERSHOOT && std::abs(velocity) < RESTING_SPEED) {
      velocity = 0;
      offset = std::clamp(offset, 0.f, range);
    } else {
      offset += remaining;
    }
    return;
  }
  velocity *= std::exp(-FRICTION * seconds);
  if (std::abs(velocity) < RESTING_SPEED) velocity = 0;
  offset += velocity * seconds;
}

}  // namespace engine
