/*
 * Applies a patch's factors to the skier's parameters for as long as the patch holds the skier.
 * The shared `applied` settles overlaps, and a patch turned away by a higher order tries again on
 * each stay contact until the holder is gone. Terrain type and stamina switch at once, while the
 * other five factors each move in a routine of their own.
 */
#include "game/race/effectors/terrain_effector.h"

#include "engine/scene/describe.h"
#include "game/race/game_events.h"
#include "game/race/skier/skier.h"
#include "game/ui/audio/audio_manager.h"

namespace game {

DESCRIBE(TerrainEffector) {
  FIELDS(terrain, speed, acceleration, technique, turnSpeed, slopeSpeed, staminaModifier, orderInLayer);
}

void TerrainEffector::OnTriggerStay(Collider2D& mover) {
  // An equal order takes over: a patch of order 1 replaces another of order 1, but not one of
  // order 2.
  if (triggered || (applied && orderInLayer < applied->orderInLayer)) return;
  skier = mover.body->Get<Skier>();
  if (!skier) return;

  skier->parameters.currentTerrain = terrain;
  Announce(true);
  // The former holder's routines write the same fields and would work against the new ones.
  if (applied) applied->StopAllRoutines();
  StartEffectorRoutines();
  skier->parameters.effectorStaminaModifier = staminaModifier;
  applied = this;
  triggered = true;
}

void TerrainEffector::OnTriggerExit(Collider2D&) {
  // The flag is cleared in any case, but only the holder resets the parameters. Otherwise, leaving
  // a covered patch would cancel the one that the skier is still on.
  if (!std::exchange(triggered, false) || applied.Get() != this) return;
  Announce(false);
  StopAllRoutines();
  applied = nullptr;
  skier->parameters.ResetTerrain();
}

void TerrainEffector::StartEffectorRoutines() {
  StartRoutine(Modify(&SkierParameters::effectorTopSpeedModifier, speed));
  StartRoutine(Modify(&SkierParameters::effectorAccelerationModifier, acceleration));
  StartRoutine(Modify(&SkierParameters::effectorAngleStepModifier, technique));
  StartRoutine(Modify(&SkierParameters::effectorTurnSpeedModifier, turnSpeed));
  StartRoutine(Modify(&SkierParameters::effectorSlopeSpeedModifier, slopeSpeed));
}

Routine TerrainEffector::Modify(float SkierParameters::* field, Modifier modifier) {
  const float start = skier->parameters.*field;
  // The nearer the value already is to its target, the further along the change begins.
  const float headStart = InverseLerp(0, modifier.lerpTime, Clamp01(start / modifier.value));
  for (float time = headStart; time < modifier.lerpTime; time += Time::DeltaTime()) {
    skier->parameters.*field = Lerp(start, modifier.value, modifier.curve(time / modifier.lerpTime));
    co_await NextFixedStep();
  }
  // The loop ends short of the target, and a lerpTime of 0 skips it altogether, so the exact value
  // is set here.
  skier->parameters.*field = modifier.value;
}

void TerrainEffector::Announce(bool entered) const {
  using namespace GameEvents;
  if (terrain == TerrainType::REGULAR) return;
  // Whatever is neither regular nor ice is announced as deep snow.
  const bool ice = terrain == TerrainType::ICE;
  (entered ? (ice ? OnIceEnter : OnDeepSnowEnter) : (ice ? OnIceExit : OnDeepSnowExit)).Raise();

  // A skier who slides on after a fall or the finish must not start the skiing sound again.
  if (skier->State() != Skier::SkierStates::PLAYING) return;
  const auto terrainLoop =
      ice ? AudioLibrary::Instance().game_iceLoop : AudioLibrary::Instance().game_deepSnowLoop;
  AudioManager::Instance()->PlayLoopingSfX(entered ? terrainLoop : AudioLibrary::Instance().game_skiingLoop);
}

}  // namespace game
