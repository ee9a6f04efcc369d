/*
 * Drives the snow thrown up by the skis, the marks they leave, and the effects of landing and
 * boosting. `SetSkierParticles` has to run first, since it stores the normal spray rate that
 * `SetEmission` scales. `LateUpdate` then has the last word in a frame: it stops marks, powder and
 * spray while the skier is in the air.
 */
#include "game/race/look/skier_particles.h"

#include "engine/animation/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/world/trail_renderer.h"
#include "engine/scene/describe.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

constexpr float REFERENCE_SPEED = 20;
constexpr float STRAIGHT_SPRAY = 0.75f, SIDEWAYS_SPRAY = 1.75f;
/// In a turn of more degrees than this, one ski throws `CARVING_SPRAY` times as much.
constexpr float CARVING_ANGLE = 15, CARVING_SPRAY = 20;

constexpr float TRAIL_SECONDS = 1.5f;
/// A ski that is higher leaves no mark. Leaning alone lifts one nearly this far.
constexpr float AIRBORNE_HEIGHT = 0.65f;

bool IsOnSnow(const Object& object) {
  // Up is negative z, hence the sign.
  return -object.WorldPosition().z < AIRBORNE_HEIGHT;
}

}  // namespace

SprayRates ComputeSpray(float baseRate, float speed, float turnAngle, bool isRight) {
  // At 10 units of speed and a base rate of 10, going straight gives 3.75 and a 90 degree turn
  // gives 8.75.
  const float rate =
      baseRate * speed / REFERENCE_SPEED * Lerp(STRAIGHT_SPRAY, SIDEWAYS_SPRAY, turnAngle / 90);
  if (turnAngle <= CARVING_ANGLE) return {rate, rate};
  return isRight ? SprayRates{rate, rate * CARVING_SPRAY} : SprayRates{rate * CARVING_SPRAY, rate};
}

DESCRIBE(SkierParticles) {
  FIELDS(skiTrailPrefab, skiTrailLeftPlaceholder, skiTrailRightPlaceholder, clothBarrier, jumpImpactEffect,
         leftSkiParticles, rightSkiParticles, boostParticles, powder, edgeSpray, edgeSprayDensity, animator);
}

void SkierParticles::SetSkierParticles() {
  // The rate is read on the first call only. `SetSpray` overwrites it right afterwards, so a later
  // call would take 0 for the default.
  if (!defaultEmissionRate) defaultEmissionRate = leftSkiParticles->rate;
  SetSpray({});
  BeginTrails();
}

void SkierParticles::SetEmission(Vec2 velocity, float clampedDirAngle, bool isRight, bool isJumping,
                                 float effectorStaminaModifier) {
  const float baseRate = isJumping ? 0 : defaultEmissionRate.value_or(0) * effectorStaminaModifier;
  SetSpray(ComputeSpray(baseRate, glm::length(velocity), clampedDirAngle, isRight));
}

void SkierParticles::SetSpray(SprayRates rates) {
  leftSkiParticles->rate = rates.left;
  rightSkiParticles->rate = rates.right;
}

void SkierParticles::SkiParticles(bool play) {
  for (const auto& spray : {leftSkiParticles, rightSkiParticles}) play ? spray->Play() : spray->Pause();
  // The puff is resumed only if it was paused; a plain `Play` could set off a landing that never
  // happened.
  if (play && jumpImpactEffect->IsPaused()) jumpImpactEffect->Play();
  if (!play && jumpImpactEffect->IsPlaying()) jumpImpactEffect->Pause();
}

bool SkierParticles::IsSpraying() const {
  // One ski can answer for both, because `SkiParticles` switches them together.
  return !leftSkiParticles->IsPaused();
}

void SkierParticles::OnJumpingFinished() {
  BeginTrails();
  jumpImpactEffect->Play();
  AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().game_jumpImpact);
}

void SkierParticles::BeginTrails() {
  // The old trails stop growing but keep their marks, and new ones begin, so no line is drawn
  // across a jump. The list must be emptied, or `LateUpdate` would switch the old trails on again.
  for (const Ref<TrailRenderer>& trail : newestTrails) trail->emitting = false;
  newestTrails.clear();
  for (const auto* placeholders : {&skiTrailLeftPlaceholder, &skiTrailRightPlaceholder}) {
    for (const Ref<Object>& placeholder : *placeholders) {
      newestTrails.push_back(Instantiate<TrailRenderer>(skiTrailPrefab, placeholder));
      newestTrails.back()->time = TRAIL_SECONDS;
    }
  }
}

void SkierParticles::ResetTrail() {
  // This also reaches older trails below the owner that are no longer in `newestTrails`.
  for (const Ref<TrailRenderer>& trail : Owner().GetAllInChildren<TrailRenderer>()) trail->Clear();
  leftSkiParticles->Clear();
  rightSkiParticles->Clear();
}

void SkierParticles::Cloth(bool turnOn) {
  clothBarrier->SetActive(turnOn);
}

void SkierParticles::BoostEffect(bool active) {
  active ? boostParticles->Play() : boostParticles->Stop();
}

void SkierParticles::AimEdgeSpray() {
  // The parameter's range of 0 to 1 becomes -1 to 1, with 0.5 as upright. At 0.75 the lean is 0.5,
  // giving half the density, thrown towards negative x.
  const float lean = 2 * animator->GetFloat("Position") - 1;
  edgeSpray->ratePerUnit = edgeSprayDensity * std::abs(lean);
  edgeSpray->direction.x = std::copysign(edgeSpray->direction.x, -lean);
}

void SkierParticles::LateUpdate() {
  AimEdgeSpray();
  for (const Ref<TrailRenderer>& trail : newestTrails) trail->emitting = IsOnSnow(trail->Owner());
  if (IsOnSnow(powder->Owner())) {
    powder->Play();
  } else {
    powder->Stop();
    // `SetEmission` has to be called again after landing to bring the spray back.
    SetSpray({});
  }
}

}  // namespace game
