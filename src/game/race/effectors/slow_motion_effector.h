#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

class Skier;

/// Slows time on the approach to a big jump. The jump's own slow motion takes over from it; for a skier who
/// passes the jump by, time comes back gradually.
class SlowMotionEffector : public ContactListener {
  COMPONENT(SlowMotionEffector, ContactListener)

 public:
  /// A band of the slope over which the time scale moves to `maxSlowMotion`.
  struct SlowMotionBorders {
    Ref<Object> startPoint, endPoint;
    Curve slowMotionCurve;
    float maxSlowMotion = 1;
    RECORD(startPoint, endPoint, slowMotionCurve, maxSlowMotion)

    float Height() const;
  };

  void OnTriggerEnter(Collider2D& mover) override;
  void OnTriggerStay(Collider2D& mover) override;
  void OnTriggerExit(Collider2D& mover) override;
  void OnDestroy() override;

 private:
  void HandOver();
  Routine ReturnToNormalSpeed(Ref<Skier> skier);

  std::vector<SlowMotionBorders> borders;
  Curve fromZeroCurve;
  /// Real seconds.
  float fromZeroLerpTime = 0.5f;

  size_t borderIndex = 0;
  /// The time scale at the start of the current border.
  float cachedTimeScale = 1;
};

}  // namespace game
