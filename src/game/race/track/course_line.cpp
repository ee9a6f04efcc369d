/*
 * Turns a list of bends into the x of the slope's middle at a given y.
 */
#include "game/race/track/course_line.h"

#include "engine/core/math.h"

namespace game {

CourseLine::CourseLine(const std::vector<float>& bends, float length) {
  // The knot at 0 stays in front, so bends 4 and -2 over a length of 100 give 0, 4 and -2 at y 0,
  // -50 and -100.
  knots.insert(knots.end(), bends.begin(), bends.end());
  if (!bends.empty() && length > 0) spacing = length / static_cast<float>(bends.size());
}

float CourseLine::XAt(float y) const {
  const float along = -y / spacing;
  if (along <= 0) return knots.front();
  if (along >= static_cast<float>(knots.size() - 1)) return knots.back();
  const auto index = static_cast<size_t>(along);
  return engine::Lerp(knots[index], knots[index + 1],
                      glm::smoothstep(0.f, 1.f, along - static_cast<float>(index)));
}

}  // namespace game
