/*
 * Draws the random values that particles start with: numbers from a range, and unit directions
 * around a given one.
 */
#include "engine/render/particles/particle.h"

#include "engine/core/random.h"
#include "engine/data/read.h"

namespace engine {

FloatRange FloatRange::FromNode(const Node& node) {
  const auto ends = ReadAs<Vec2>(node);
  return {ends.x, ends.y};
}

float FloatRange::Pick(Random& random) const {
  return random.Range(min, max);
}

Vec3 RandomDirection(Random& random, Vec3 direction, float spread, bool flat) {
  if (flat || direction == Vec3(0)) {
    const float angle = std::atan2(direction.y, direction.x) + glm::radians(random.Range(-spread, spread));
    return {std::cos(angle), std::sin(angle), 0};
  }
  // An even pick of the cosine covers the cone's cap of the sphere evenly; an even pick of the
  // angle would crowd its middle.
  const float along = random.Range(std::cos(glm::radians(spread)), 1.f);
  const float aside = std::sqrt(1 - along * along);
  const float turn = glm::radians(random.Range(0.f, 360.f));
  return Quat(Vec3(0, 0, 1), glm::normalize(direction)) *
         Vec3(aside * std::cos(turn), aside * std::sin(turn), along);
}

}  // namespace engine
