#pragma once

#include "game/prelude.h"

namespace game {

/// Where a skier's hips, hands and feet are; elbows and knees follow from that. Metres and Euler degrees,
/// with y up and z forwards.
struct Stance {
  /// One hand and foot, with x outwards on either side.
  struct Side {
    Vec3 hand{0};
    /// From the hand to the tip.
    Vec3 pole{0, -1, 0};
    Vec3 foot{0};
    Vec3 ski{0};
    RECORD(hand, pole, foot, ski)
  };

  Vec3 hip{0};
  Vec3 torso{0};
  Vec3 head{0};
  Side right;
  /// The same as `right` when left out.
  std::optional<Side> left;
  RECORD(hip, torso, head, right, left)

  const Side& Left() const { return left ? *left : right; }
  Stance Mirrored() const;
};

Stance Blend(const Stance& from, const Stance& to, float t);

/// The middle joint of a limb of two equal bones, bent towards `bend`. A limb too short to reach is straight.
Vec3 MiddleJoint(Vec3 root, Vec3 tip, float boneLength, Vec3 bend);

}  // namespace game
