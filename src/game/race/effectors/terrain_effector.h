#pragma once

#include "engine/animation/curve.h"
#include "engine/physics/collider.h"
#include "game/prelude.h"
#include "game/race/skier/skier_parameters.h"

namespace game {

class Skier;

/// A patch of ice or snow that changes the skier's handling. Where patches overlap, only one holds the skier.
class TerrainEffector : public ContactListener {
  COMPONENT(TerrainEffector, ContactListener)

 public:
  /// A factor that is reached gradually.
  struct Modifier {
    float value = 1;
    float lerpTime = 0;
    Curve curve;
    RECORD(value, lerpTime, curve)
  };

  void OnTriggerEnter(Collider2D& mover) override { OnTriggerStay(mover); }
  void OnTriggerStay(Collider2D& mover) override;
  void OnTriggerExit(Collider2D& mover) override;

 private:
  void StartEffectorRoutines();
  Routine Modify(float SkierParameters::* field, Modifier modifier);
  void Announce(bool entered) const;

  /// The zone that holds the skier.
  static inline Ref<TerrainEffector> applied;

  TerrainType terrain = TerrainType::REGULAR;
  Modifier speed, acceleration, technique, turnSpeed, slopeSpeed;
  /// Takes effect at once.
  float staminaModifier = 1;
  /// A zone takes the skier over from one of the same or a lower order.
  int orderInLayer = 0;

  /// The zone was applied and the skier has not left it since.
  bool triggered = false;
  Ref<Skier> skier;
};

}  // namespace game
