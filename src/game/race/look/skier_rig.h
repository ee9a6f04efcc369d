#pragma once

#include "game/race/look/stance.h"

namespace game {

/// Poses the jointed figure. The animator says which stance to take and the figure flows into it; while
/// riding, the stance follows the animator's "Position", "Speed" and "TurnSpeed".
class SkierRig : public Component {
  COMPONENT(SkierRig, Component)

 public:
  /// Takes the stance of that name.
  void Take(const std::string& stance);
  /// Glides, tucks and carves.
  void Ride() { held.reset(); }

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Limbs {
    Ref<Object> thigh, shin, ski, upperArm, forearm, pole;
    RECORD(thigh, shin, ski, upperArm, forearm, pole)
  };

  Stance RidingStance() const;
  void Pose() const;
  /// `outwards` is 1 for the right side and -1 for the left.
  void PoseLimbs(const Limbs& limbs, const Stance::Side& side, float outwards) const;

  Ref<Animator> animator;
  Ref<Object> hips, torso, head;
  Limbs left, right;
  /// `carve` is a turn to the figure's right.
  Stance glide, tuck, carve;
  std::map<std::string, Stance> stances;

  std::optional<Stance> held;
  Stance current;
};

}  // namespace game
