/*
 * Each trigger turns a crossing into a race event or a call on the skier. Bodies without a Skier
 * are ignored, except by TunelEffector, which does not look at what left it.
 */
#include "game/race/effectors/line_effectors.h"

#include "engine/scene/describe.h"
#include "game/race/game_events.h"
#include "game/race/skier/skier.h"

namespace game {

DESCRIBE(SplitTimeEffector) {}
DESCRIBE(FinishEffector) {}
DESCRIBE(TunelEffector) {}

DESCRIBE(CheckPoint) {
  FIELDS(spawnPoint);
}

void SplitTimeEffector::OnTriggerEnter(Collider2D& mover) {
  const Ref<Skier> skier = mover.body->Get<Skier>();
  if (!skier) return;
  // Crossed again after a respawn, the line would be taken for the next one.
  SetEnabled(false);
  GameEvents::OnSplitTimeEnter.Raise(skier->TotalTimeWithPenalty());
}

void FinishEffector::OnTriggerEnter(Collider2D& mover) {
  if (const Ref<Skier> skier = mover.body->Get<Skier>()) skier->EnterFinish(*Get<Collider2D>());
}

void TunelEffector::OnTriggerExit(Collider2D&) {
  GameEvents::OnTunnel.Raise();
}

void CheckPoint::OnTriggerEnter(Collider2D& mover) {
  const Ref<Skier> skier = mover.body->Get<Skier>();
  // Works once. A skier who is not PLAYING does not use the checkpoint up, because the flag is set
  // only after this test.
  if (reachedCheckpoint || !skier || skier->State() != Skier::SkierStates::PLAYING) return;
  reachedCheckpoint = true;
  GameEvents::OnCheckPoint.Raise(spawnPoint->WorldPosition());
}

}  // namespace game
