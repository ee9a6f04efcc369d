#include "game/race/look/skier_rig.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace game {
namespace {

// The proportions of the meshes, in metres. Points on the trunk are relative to the hips.
constexpr float LEG_BONE = 0.42f, ARM_BONE = 0.29f;
constexpr Vec3 NECK(0, 0.54f, 0.02f), SHOULDER(0.23f, 0.45f, 0), HIP_JOINT(0.11f, -0.02f, 0),
    ANKLE(0, 0.12f, 0);
constexpr Vec3 KNEE_BEND(0.08f, 0.1f, 1), ELBOW_BEND(0.7f, -0.6f, -0.4f);

/// The figure closes on its stance at this rate a second.
constexpr float AGILITY = 13;
/// The tuck deepens between these shares of the top speed.
constexpr float TUCK_FROM = 0.6f, TUCK_UNTIL = 0.95f;
/// How fully the figure carves for a "Position" that far from neutral, with an idle and a hurried finger.
constexpr float EASY_CARVE = 3, HARD_CARVE = 4.5f;

/// Lays a mesh's y axis from one point towards another.
void Aim(Object& bone, Vec3 from, Vec3 to) {
  bone.position = from;
  if (to != from) bone.rotation = Quat(Vec3(0, 1, 0), glm::normalize(to - from));
}

}  // namespace

DESCRIBE(SkierRig) {
  FIELDS(animator, hips, torso, head, left, right, glide, tuck, carve, stances);
  HANDLERS(Take, Ride);
}

void SkierRig::Take(const std::string& stance) {
  held = stances.at(stance);
}

void SkierRig::Awake() {
  current = glide;
  Pose();
}

void SkierRig::LateUpdate() {
  const float closing = 1 - std::exp(-AGILITY * Time::DeltaTime() * animator->speed);
  current = Blend(current, held ? *held : RidingStance(), closing);
  Pose();
}

Stance SkierRig::RidingStance() const {
  const float lean =
      (animator->GetFloat("Position") - 0.5f) * Lerp(EASY_CARVE, HARD_CARVE, animator->GetFloat("TurnSpeed"));
  const Stance straight = Blend(glide, tuck, InverseLerp(TUCK_FROM, TUCK_UNTIL, animator->GetFloat("Speed")));
  return Blend(straight, lean > 0 ? carve : carve.Mirrored(), std::abs(lean));
}

void SkierRig::Pose() const {
  hips->position = torso->position = current.hip;
  torso->rotation = FromEuler(current.torso);
  head->position = current.hip + torso->rotation * NECK;
  head->rotation = FromEuler(current.head);
  PoseLimbs(right, current.right, 1);
  PoseLimbs(left, current.Left(), -1);
}

void SkierRig::PoseLimbs(const Limbs& limbs, const Stance::Side& side, float outwards) const {
  const Vec3 flip(outwards, 1, 1);
  limbs.ski->position = side.foot * flip;
  limbs.ski->rotation = FromEuler(side.ski * Vec3(1, outwards, outwards));

  const Vec3 hip = current.hip + HIP_JOINT * flip;
  const Vec3 ankle = limbs.ski->position + limbs.ski->rotation * ANKLE;
  const Vec3 knee = MiddleJoint(hip, ankle, LEG_BONE, limbs.ski->rotation * (KNEE_BEND * flip));
  Aim(*limbs.thigh, hip, knee);
  Aim(*limbs.shin, knee, ankle);

  const Vec3 shoulder = current.hip + torso->rotation * (SHOULDER * flip);
  const Vec3 elbow = MiddleJoint(shoulder, side.hand * flip, ARM_BONE, ELBOW_BEND * flip);
  Aim(*limbs.upperArm, shoulder, elbow);
  Aim(*limbs.forearm, elbow, side.hand * flip);
  const Vec3 hand = elbow + limbs.forearm->rotation * Vec3(0, ARM_BONE, 0);
  Aim(*limbs.pole, hand, hand + side.pole * flip);
}

}  // namespace game
