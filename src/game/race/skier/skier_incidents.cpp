/*
 * Handles what breaks into the descent: jumps, crashes, respawns, missed gates and the finish
 * line. A crash or the finish sets skierState to COASTING, and Coast slows the skier down until
 * the state becomes FINISHED. In freeride a crash also starts CheckPointReset, which waits for the
 * resume event and then puts the skier back at the checkpoint. Jumps, coasts and boosts are
 * ongoing effects, so a respawn ends them before it resets the skier.
 */
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/race/effectors/jump_effector.h"
#include "game/race/game_events.h"
#include "game/race/look/animators.h"
#include "game/race/look/skier_particles.h"
#include "game/race/race_time.h"
#include "game/race/skier/skier.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

using enum Skier::SkierStates;

constexpr float CRASH_COAST_SECONDS = 2;
constexpr float FINISH_COAST_SECONDS = 2.5f;
constexpr float CRASH_SOUND_DELAY = 3;
constexpr float RESPAWN_WAIT_SECONDS = 1;
constexpr float HEAD_ON_DEGREES = 20;

// Compares cosines: a velocity of (0, -10) against a normal of (0, 1) gives 1, above cos 20
// degrees, about 0.94. A zero vector has no angle and counts as head-on, which also avoids
// dividing by zero.
bool IsHeadOn(Vec2 velocity, Vec2 normal) {
  const float lengths = glm::length(velocity) * glm::length(normal);
  return lengths == 0 || glm::dot(velocity, -normal) / lengths > std::cos(glm::radians(HEAD_ON_DEGREES));
}

}  // namespace

void Skier::OnJumpingStarted(const JumpConfiguration& configuration) {
  if (isJumping || skierState == COASTING) return;
  // At speed 20, with a modifier of 10 and a skill factor of 0.5, the length is 20 / 10 * 1.5 = 3.
  const float length = Speed() / configuration.jumpLenghtModifier * (parameters.skillJumpLengthFactor + 1);
  isJumping = true;
  boxCollider->SetEnabled(configuration.skierCanCollide);
  OnJumpingStartedCallback.Raise(configuration.jumpHeightModifier, length);
  jumpRoutine = StartRoutine(Jump(length, configuration.jumpHeightModifier));
}

Routine Skier::Jump(float length, float height) {
  co_await animators->JumpScaler(length, height);
  OnJumpingFinished();
}

void Skier::OnJumpingFinished() {
  isJumping = false;
  boxCollider->SetEnabled(true);
  skierParticles->OnJumpingFinished();
  ResetNoInputEffectTimer(noInputDelayAfterJump);
  // With a stamina of 10, a spend of 5 percent and a throttle of 2, a landing costs 1.
  parameters.ApplyStamina(parameters.stamina / 100 * parameters.jumpStaminaSpend * staminaThrottleModifier);
}

// Cuts a jump short without going through OnJumpingFinished, so no landing stamina is spent.
void Skier::EndJump() {
  jumpRoutine.Stop();
  saltoRoutine.Stop();
  isJumping = false;
  boxCollider->SetEnabled(true);
  animators->EndJump();
}

void Skier::HitObstacle(const ContactPoint2D& contact, bool activateBarrier) {
  // A skier who has come to rest against an obstacle may touch it again.
  if (skierState != PLAYING) return;
  animators->TriggerFall(IsHeadOn(motion.velocity, contact.normal) ? 0 : 1);
  StartCoasting(CRASH_COAST_SECONDS);
  if (isFreeride) {
    StartRoutine(CheckPointReset());
  } else {
    Waste();
  }
  skierParticles->Cloth(activateBarrier);
}

void Skier::Waste() {
  timer.StartSlowMotion(false);
  GameEvents::OnCrashed.Raise();
  const bool first = Random::Shared().Value() > 0.5f;
  AudioManager::Instance()->PlayOneShotDelayed(
      first ? AudioLibrary::Instance().game_failZvuk1 : AudioLibrary::Instance().game_failZvuk2,
      CRASH_SOUND_DELAY);
  AudioManager::Instance()->loopingSfxAS->Stop();
  skierParticles->SetSkierParticles();
}

void Skier::StartCoasting(float duration) {
  // A crashed skier who slides over the finish line keeps the coast already running instead of
  // starting a second one.
  if (std::exchange(skierState, COASTING) != COASTING) coastRoutine = StartRoutine(Coast(duration));
}

Routine Skier::Coast(float duration) {
  const Vec2 startVelocity = motion.velocity;
  for (float elapsed = 0; elapsed < duration;) {
    co_await NextFrame();
    if (IsPaused()) continue;
    // The weight is the time before this frame, so the first frame still moves at full speed.
    // Paused frames add nothing to it.
    motion.velocity = Lerp(startVelocity, Vec2(0), elapsed / duration);
    Owner().position += Vec3(motion.velocity * Time::DeltaTime(), 0);
    elapsed += Time::DeltaTime();
  }
  skierState = FINISHED;
}

// The pause is checked again after the delay, because setting STARTING during a pause would
// overwrite PAUSED.
Routine Skier::CheckPointReset() {
  GameEvents::OnCheckpointRestart.Raise();
  stopTime = true;
  while (!canResetPosition || IsPaused()) co_await NextFrame();
  PlaceAtCheckpoint();
  co_await WaitForSeconds(RESPAWN_WAIT_SECONDS);
  while (IsPaused()) co_await NextFrame();

  skierState = STARTING;
  StartSkiing(boostDuration, boostPower);
  skierParticles->SkiParticles(true);
  canSlowTime = true;
  canResetPosition = false;
}

void Skier::PlaceAtCheckpoint() {
  // A coast left running would go on moving the skier and later set FINISHED.
  coastRoutine.Stop();
  EndJump();
  EndBoost();
  EndAccelerationBoost();

  Owner().position = currentCheckpointPosition;
  // The members left out take their defaults, so both headings return to straight down.
  motion = {.velocity = {0, -1}};
  TurnBody(STRAIGHT_DOWN);
  animators->SetSkiingPosition(SkierPose::NEUTRAL);
  animators->ResetSkiing();
  skierParticles->Cloth(false);
  skierParticles->ResetTrail();
  skierParticles->SkiParticles(false);
}

void Skier::MissGate() {
  if (skierState == FINISHED) return;
  ++penaltyCounter;
  totalPenalty += penaltyValue;
}

void Skier::SetPenalty(const DefinitionEventModifier& modifier) {
  if (EventModifierTypes{modifier.type} != EventModifierTypes::PenaltyKiller) return;
  // Gates already missed keep their old price. The handler then removes itself, so later modifiers
  // no longer reach it.
  penaltyValue = modifier.effect_value;
  GameEvents::OnModifierActivate.Remove(this, &Skier::SetPenalty);
}

void Skier::EnterFinish(const Collider2D& finishCollider) {
  // A freeride skier who slides after a crash is due to respawn, so crossing the line does not end
  // the race.
  if (isFreeride && skierState == COASTING) return;
  stopTime = true;
  // Adds the part of the step before the line: a fraction of 0.25 in a step of 0.02 seconds adds
  // 0.005. It must precede the uses of the total time below.
  timer.mainGameTimer += FinishStepFraction(finishCollider) * Time::DeltaTime();
  timer.StartSlowMotion(false);

  GameManager& manager = *GameManager::Instance();
  const auto& opponent = DataHolder::currentOpponentPlayer;
  manager.TrackTime = RaceTime::Display(TotalTimeWithPenalty());
  animators->SetWin(!opponent || RaceTime::Wins(TotalTimeWithPenalty(), opponent->finalTime));
  StartCoasting(FINISH_COAST_SECONDS);

  if (isDebugPlay) {
    track->Destroy();
    manager.Track = nullptr;
  } else {
    Finish();
    OnHitFinishLineCallBack.Raise();
    AudioManager::Instance()->PlaySfx(AudioLibrary::Instance().fanfare);
  }
  GameEvents::OnFinish.Raise();
}

// Replays the latest move with a copy of the collider's shape, set back to where the step began,
// and returns how far along it met the finish. Without such a hit the result is 0.
float Skier::FinishStepFraction(const Collider2D& finishCollider) const {
  Shape box = boxCollider->WorldShape();
  box.center -= lastMove;
  for (const Physics::CastHit& hit : Physics::Cast(box, lastMove)) {
    if (hit.collider.Get() == &finishCollider) return hit.fraction;
  }
  return 0;
}

void Skier::Finish() {
  AudioManager::Instance()->loopingSfxAS->Stop();
  skierParticles->SetSkierParticles();
  GameEvents::OnSkierFinish.Raise();
}

}  // namespace game
