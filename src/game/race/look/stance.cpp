/*
 * Blends and mirrors stances and places a limb's middle joint, each result depending on the
 * arguments alone.
 */
#include "game/race/look/stance.h"

namespace game {
namespace {

Stance::Side Blend(const Stance::Side& from, const Stance::Side& to, float t) {
  return {Lerp(from.hand, to.hand, t), Lerp(from.pole, to.pole, t), Lerp(from.foot, to.foot, t),
          Lerp(from.ski, to.ski, t)};
}

}  // namespace

// Side x points outwards, so swapping the sides mirrors the limbs; only the trunk needs sign
// changes.
Stance Stance::Mirrored() const {
  const Vec3 place(-1, 1, 1), turn(1, -1, -1);
  return {hip * place, torso * turn, head * turn, Left(), right};
}

Stance Blend(const Stance& from, const Stance& to, float t) {
  return {Lerp(from.hip, to.hip, t), Lerp(from.torso, to.torso, t), Lerp(from.head, to.head, t),
          Blend(from.right, to.right, t), Blend(from.Left(), to.Left(), t)};
}

Vec3 MiddleJoint(Vec3 root, Vec3 tip, float boneLength, Vec3 bend) {
  const Vec3 half = (tip - root) / 2.f;
  // By Pythagoras, bones of 5 with ends 6 apart give 25 - 9 = 16, a joint 4 aside.
  const float slack = boneLength * boneLength - glm::dot(half, half);
  const Vec3 aside = glm::cross(glm::cross(half, bend), half);
  if (slack <= 0 || aside == Vec3(0)) return root + half;
  return root + half + glm::normalize(aside) * std::sqrt(slack);
}

}  // namespace game
