#include "engine/core/math.h"

namespace engine {

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Vec3(0, 1, 0)) * glm::angleAxis(radians.x, Vec3(1, 0, 0)) *
         glm::angleAxis(radians.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2][1], -1.f, 1.f);
  // Pointing straight up or down, y and z turn about the same axis: y takes all of it.
  const bool locked = std::abs(sinX) > 0.99999f;
  const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
  const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
  const Vec3 degrees = glm::degrees(Vec3(std::asin(sinX), y, z));
  return {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
}

}  // namespace engine
