#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

struct JumpConfiguration {
  /// Divides the take-off speed to give the jump's length.
  float jumpLenghtModifier = 1;
  /// The skier's scale at the top of the jump.
  float jumpHeightModifier = 1;
  /// False for a jump that clears whatever lies beneath it.
  bool skierCanCollide = true;
  RECORD(jumpLenghtModifier, jumpHeightModifier, skierCanCollide)
};

/// Launches a skier who rides onto it.
class JumpEffector : public ContactListener {
  COMPONENT(JumpEffector, ContactListener)

 public:
  enum class JumpType { SNAG, DRUM, SMALLBRIDGE, BRIDGE, FREERIDEROCKJUMP, LONGJUMP };

  /// From assets/registries/jump_configurations.yaml.
  static const JumpConfiguration& ConfigurationOf(JumpType type);

  void OnTriggerEnter(Collider2D& mover) override;

 private:
  JumpType jumpType = JumpType::SNAG;
};

/// Launches a skier who comes at it from above; one who crosses it sideways rides over it.
class BumpEffector : public ContactListener {
  COMPONENT(BumpEffector, ContactListener)

 public:
  void OnTriggerEnter(Collider2D& mover) override;

 private:
  /// The sine of the widest approach, measured from straight down.
  float jumpAngle = 0.5f;
};

}  // namespace game
