/*
 * Drives the skier through a race. Each fixed step ticks the clock and, while the state is
 * `PLAYING`, turns the touch into steering for `motion` and a lean for `pose` before `Descend`
 * moves the skier, so input counts in the same step. Frame updates sample the frame rate and pass
 * ski positions to the gates. Pausing stores what `ContinueSkiing` has to restore. Boosts run as
 * routines that change shared values, so stopping one early also means undoing its change.
 */
#include "game/race/skier/skier.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "game/race/analytics_data.h"
#include "game/race/game_events.h"
#include "game/race/gates/slalom_gate.h"
#include "game/race/look/animators.h"
#include "game/race/look/skier_particles.h"
#include "game/ui/audio/audio_manager.h"

namespace game {
namespace {

using enum Skier::SkierStates;

constexpr float DOUBLE_TAP_SECONDS = 0.2f;
constexpr float VERTICAL_STEERING = 0.5f;
/// Degrees within which the body counts as heading straight down.
constexpr float STRAIGHT_TOLERANCE = 2;
constexpr float FRAME_SAMPLE_SECONDS = 0.2f;

}  // namespace

void Skier::StartSkiing(float accelerationDuration, float power) {
  previousSkierState = std::exchange(skierState, PLAYING);
  animators->Go();
  // A boost still running has to be taken back first, or its power would stay in
  // `maxStamAcceleration`.
  EndAccelerationBoost();
  accelerationRoutine = StartRoutine(ActivateAccelerationBoost(accelerationDuration, power));
  AudioManager::Instance()->ambientAS->Stop();
  AudioManager::Instance()->PlayLoopingSfX(AudioLibrary::Instance().game_skiingLoop);
  stopTime = false;
  ResetNoInputEffectTimer(noInputDelayAfterStart);
}

void Skier::PauseSkiing() {
  // Comes before the early return, so slow motion ends even when the skier is already paused.
  timer.StartSlowMotion(false);
  if (IsPaused()) return;
  previousSkierState = std::exchange(skierState, PAUSED);
  // A respawn keeps its stopped clock and its still skis through a pause.
  beforePause = {.clockStopped = stopTime, .spraying = skierParticles->IsSpraying()};
  skierParticles->SkiParticles(false);
  animators->PauseAnimator();
  AudioManager::Instance()->PlayAmbient(AudioLibrary::Instance().game_AmbientWind);
  AudioManager::Instance()->loopingSfxAS->Stop();
  GameEvents::OnSkierPause.Raise();
  Time::SetTimeScale(0);
  stopTime = true;
}

void Skier::ContinueSkiing() {
  if (!IsPaused()) return;
  AudioManager::Instance()->ambientAS->Stop();
  AudioManager::Instance()->PlayLoopingSfX();
  GameEvents::OnSkierContinue.Raise();
  // Returns to the state before the pause, which need not be `PLAYING`.
  skierState = previousSkierState;
  stopTime = beforePause.clockStopped;
  skierParticles->SkiParticles(beforePause.spraying);
  animators->PlayAnimator();
  SetRaceTimeScale(1);
}

void Skier::FixedUpdate() {
  // The clock depends on `stopTime` alone, so it can run while the skier is not in `PLAYING`.
  if (!stopTime) timer.Tick();
  if (skierState != PLAYING) return;
  const float step = Time::DeltaTime();
  HandleInput(step);
  animators->SetSkiingPosition(pose.Lean());
  animators->SetTurnSpeed(pose.Turn());
  Descend(step);
}

void Skier::Update() {
  if (skierState != PLAYING) return;
  SampleFrameRate();
  UpdateGates();
}

void Skier::UpdateGates() {
  // Taken once, so that every gate judges the same position in a frame.
  const SkierPoints points = Points();
  for (const auto& gate : gates) gate->MyUpdate(points);
}

SkierPoints Skier::Points() const {
  return {Owner().WorldPosition(), leftFrontSki->WorldPosition(), leftBackSki->WorldPosition(),
          rightFrontSki->WorldPosition(), rightBackSki->WorldPosition()};
}

void Skier::HandleInput(float step) {
  const std::optional<Touch> touch = Input::FirstTouch();
  if (!touch) return HandleNoInput(step);

  noInputCounter = 0;
  // A touch ends the slow motion for a lifted finger at once, also in the air.
  if (canSlowTime) timer.StartSlowMotion(false);
  if (touch->phase == TouchPhase::Began) {
    lastTouchPos = touch->position;
    HandleTouchDown();
  } else if (touch->phase == TouchPhase::Moved) {
    HandleDrag(*touch, step);
  } else {
    pose.Relax(step);
  }
}

void Skier::HandleTouchDown() {
  const double previousTouchTime = std::exchange(lastTouchTime, Time::GameTime());
  // Only the second tap has to fall in the air, as taps on the ground are timed too. Taps at 10.0
  // and 10.15 seconds start a salto; 10.0 and 10.3 do not.
  if (!isJumping || lastTouchTime >= previousTouchTime + DOUBLE_TAP_SECONDS) return;
  OnSaltoCallback.Raise();
  saltoRoutine.Stop();
  saltoRoutine = StartRoutine(animators->SaltoAnimation());
}

void Skier::HandleDrag(const Touch& touch, float step) {
  // A finger that went down before the start has no earlier position, and steers from its second move on.
  if (lastTouchPos.x != 0 && touch.deltaTime > 0) {
    // The sign of a vertical drag flips with the side of straight down that the body is on.
    const float outward = bodyAngle < STRAIGHT_DOWN ? -1 : 1;
    const float vertical = hasVerticalControl ? touch.delta.y * VERTICAL_STEERING * outward : 0;
    // Scales the drag to one step and converts pixels to inches, so steering does not depend on
    // the screen's density. 60 pixels in 0.04 seconds, with a step of 0.02 and 300 dpi, make 0.1
    // inch.
    const float inches = (touch.delta.x + vertical) * step / touch.deltaTime / Input::Dpi();
    motion.Steer(inches * parameters.sensitivity);
  }
  pose.Follow(touch.delta, touch.position.x > lastTouchPos.x, step);
  // Updated last, because `Follow` needs the previous position to tell the drag's direction.
  lastTouchPos = touch.position;
}

void Skier::HandleNoInput(float step) {
  // Unscaled time keeps slow motion from stretching the wait.
  noInputCounter += Time::UnscaledDeltaTime();
  pose.Relax(step);
  if (isFreeride) {
    // Both conditions must hold: the race clock is past `noInputDelay`, and the finger has been
    // away long enough.
    SetNoInputSlowMotion(timer.mainGameTimer > noInputDelay && noInputCounter >= noInputTreshHold);
  }
}

void Skier::SetNoInputSlowMotion(bool slow) {
  // A change in the air would end the jump's own slow motion.
  if (canSlowTime && !isJumping) timer.StartSlowMotion(slow);
}

void Skier::ResetNoInputEffectTimer(float addedTime) {
  noInputDelay = timer.mainGameTimer + addedTime;
}

void Skier::Descend(float step) {
  const SkierMotion::Step result = motion.Advance(parameters, turnSpeedCurve, isJumping, step);
  // The boost stretches the distance moved but leaves `motion.velocity` alone, so the spray gets
  // the unboosted velocity.
  lastMove = motion.velocity * boostSpeed * step;
  Owner().position += Vec3(lastMove, 0);

  skierParticles->SetEmission(motion.velocity, result.turnAngle, pose.Lean() > SkierPose::NEUTRAL, isJumping,
                              parameters.effectorStaminaModifier);
  if (parameters.currentStamina > 0) {
    parameters.ApplyStamina(
        StaminaSpend(parameters, result.turnAngle, isJumping, staminaThrottleModifier, step));
  }
  animators->SetSkiingSpeed(Speed() / result.topSpeed);
  // The body closes a share of the gap to the target angle each step, so it trails the steering.
  TurnBody(Lerp(bodyAngle, motion.targetAngle, result.turningRate * angleStepCoef * step));

  const bool straight = std::abs(bodyAngle - STRAIGHT_DOWN) < STRAIGHT_TOLERANCE;
  // The exchange stores the new value and raises the event just when it differs from the old one.
  if (std::exchange(goingStraight, straight) != straight) GameEvents::GoingStraight.Raise(straight);
}

void Skier::TurnBody(float degrees) {
  bodyAngle = degrees;
  boxCollider->Owner().rotation = FromEuler({0, 0, degrees});
  animators->SetHeading(degrees);
}

void Skier::SampleFrameRate() {
  ++frameSample.frames;
  frameSample.seconds += Time::DeltaTime();
  if (frameSample.seconds <= FRAME_SAMPLE_SECONDS) return;
  AnalyticsData::AddFPSPointPerGate(static_cast<float>(frameSample.frames) / frameSample.seconds);
  // The excess carries over: a sample of 0.21 seconds leaves 0.01 for the next, with the frame
  // count back at 0.
  frameSample = {.seconds = frameSample.seconds - FRAME_SAMPLE_SECONDS};
}

Routine Skier::ActivateAccelerationBoost(float duration, float power) {
  accelerationBoost = power;
  parameters.maxStamAcceleration += power;
  for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) co_await NextFixedStep();
  // Zeroing `accelerationBoost` while subtracting it means a later `EndAccelerationBoost` takes
  // away nothing more.
  parameters.maxStamAcceleration -= std::exchange(accelerationBoost, 0);
}

void Skier::EndAccelerationBoost() {
  // A stopped routine never reaches its own subtraction, so the next line does it. With no boost
  // running, that subtracts 0.
  accelerationRoutine.Stop();
  parameters.maxStamAcceleration -= std::exchange(accelerationBoost, 0);
}

void Skier::BoostSkier(float speed, float duration) {
  // Boosts replace each other and do not add up; the new one overwrites `boostSpeed`.
  boostRoutine.Stop();
  boostRoutine = StartRoutine(RunBoost(speed, duration));
}

Routine Skier::RunBoost(float speed, float duration) {
  boostSpeed = speed;
  skierParticles->BoostEffect(true);
  co_await WaitForSeconds(duration);
  // Eases from the boosted factor back to 1, the normal pace, so the skier does not slow abruptly.
  co_await Tween(boostSlowDown, [this, speed](float t) { boostSpeed = Lerp(speed, 1, bostSlowingCurve(t)); });
  boostSpeed = 1;
  skierParticles->BoostEffect(false);
}

void Skier::EndBoost() {
  boostRoutine.Stop();
  // Stopping the routine skips its ending, so the factor and the flames are reset here.
  boostSpeed = 1;
  skierParticles->BoostEffect(false);
}

}  // namespace game
