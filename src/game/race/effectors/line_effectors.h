/*
 * Declares the trigger zones that report a passage along the track, three of them on entry and the
 * tunnel on exit.
 */
#pragma once

#include "engine/physics/collider.h"
#include "game/prelude.h"

namespace game {

// Works once, since it disables itself before it reports the time.
class SplitTimeEffector : public ContactListener {
  COMPONENT(SplitTimeEffector, ContactListener)

 public:
  void OnTriggerEnter(Collider2D& mover) override;
};

// Passes its own collider to the skier and leaves the rest to Skier::EnterFinish.
class FinishEffector : public ContactListener {
  COMPONENT(FinishEffector, ContactListener)

 public:
  void OnTriggerEnter(Collider2D& mover) override;
};

class TunelEffector : public ContactListener {
  COMPONENT(TunelEffector, ContactListener)

 public:
  void OnTriggerExit(Collider2D& mover) override;
};

/// Where a freeride skier respawns after a crash further down.
class CheckPoint : public ContactListener {
  COMPONENT(CheckPoint, ContactListener)

 public:
  void OnTriggerEnter(Collider2D& mover) override;

 private:
  // Must be set, since its position is what the event carries.
  Ref<Object> spawnPoint;
  bool reachedCheckpoint = false;
};

}  // namespace game
