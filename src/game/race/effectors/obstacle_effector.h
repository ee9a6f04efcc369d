#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

/// Brings down a skier who runs into it, whether its collider is solid or a trigger.
class ObstacleEffector : public ContactListener {
  COMPONENT(ObstacleEffector, ContactListener)

 public:
  enum class ObstacleType { TREE, ROCK, BARRIER, CABIN };

  void OnTriggerEnter(Collider2D& mover) override;
  void OnCollisionEnter(Collider2D& mover, const ContactPoint2D& contact) override;

 private:
  ObstacleType obstacleType = ObstacleType::TREE;
};

}  // namespace game
