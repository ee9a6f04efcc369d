/*
 * Drives one skier figure through its animator and two transforms: the body takes the heading and
 * the swelling of a jump, the model the lean and the spin of a salto. Jump and salto are routines
 * that run on beside the ordinary setters. Stopping the animator does not stop them, so they check
 * isPaused themselves. SetHeading and SaltoAnimation both write the model's rotation, and the
 * later write stands.
 */
#include "game/race/look/animators.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"
#include "game/race/look/plane_shadows.h"

namespace game {
namespace {

constexpr float STRAIGHT_DOWN = 180;
constexpr float MODEL_PITCH = -65;
/// The model leans a degree for every three that the body turns.
constexpr float TURN_PER_LEAN = 3;
constexpr float NEUTRAL_POSITION = 0.5f;

/// Seconds for each unit of a jump's length.
constexpr float RISE_TIME = 0.16f, FALL_TIME = 0.4f;
constexpr Vec3 SHADOW_OFFSET(0, -1, 0);

constexpr float SALTO_SECONDS = 0.6f;
constexpr float SALTO_START_PITCH = -90;

// The pitch runs from -90 to 270, which is the same orientation, so the spin ends where it began.
// The clamp is for the last frame, when the elapsed time may exceed SALTO_SECONDS.
Quat SaltoRotation(float progress) {
  return FromEuler({SALTO_START_PITCH + 360 * Clamp01(progress), 180, -180});
}

}  // namespace

DESCRIBE(Animators) {
  FIELDS(body, model, animator, skiShadows);
  OPTIONAL_FIELDS(shadowPlane);
}

void Animators::Awake() {
  // Taken before any jump, because SetShadowOffset measures from this resting place each time,
  // which keeps offsets from adding up.
  if (shadowPlane) originalShadowPosition = shadowPlane->position;
  SetSkiShadows(false);
}

void Animators::ResetSkiing() {
  SetHeading(STRAIGHT_DOWN);
  SetSkiingPosition(NEUTRAL_POSITION);
  for (const char* trigger : {"JumpUp", "JumpDown", "Land"}) animator->ResetTrigger(trigger);
  animator->Play("Start");
}

void Animators::StartSkiing() {
  animator->SetTrigger("Start");
}

void Animators::Go() {
  animator->SetTrigger("Go");
}

void Animators::SetHeading(float degrees) {
  body->rotation = FromEuler({0, 0, degrees});
  // The lean does not repeat every full turn, so the angle is wrapped first. Unwrapped, 570 would
  // lean (570 - 180) / 3 = 130 degrees, where the same heading given as 210 leans 10.
  model->rotation =
      FromEuler({MODEL_PITCH, 180, (WrapDegrees(degrees) - STRAIGHT_DOWN) / TURN_PER_LEAN - 180});
}

void Animators::SetSkiingPosition(float position) {
  animator->SetFloat("Position", position);
}

void Animators::SetSkiingSpeed(float speed) {
  animator->SetFloat("Speed", speed);
}

void Animators::SetTurnSpeed(float speed) {
  animator->SetFloat("TurnSpeed", speed);
}

void Animators::TriggerFall(int phose) {
  animator->SetTrigger(phose != 0 ? "BreakDanceFall" : "BelliSlideFall");
}

void Animators::SetWin(bool winner) {
  animator->SetBool(winner ? "Win" : "Lose", true);
}

void Animators::PauseAnimator() {
  isPaused = true;
  animator->speed = 0;
}

void Animators::PlayAnimator() {
  isPaused = false;
  animator->speed = 1;
}

Routine Animators::JumpScaler(float jumpLength, float jumpHeight) {
  for (const char* trigger : {"JumpDown", "Land"}) animator->ResetTrigger(trigger);
  animator->SetTrigger("JumpUp");
  SetSkiShadows(true);
  co_await Fly(jumpHeight, RISE_TIME * jumpLength, 0, 1);
  animator->SetTrigger("JumpDown");
  co_await Fly(jumpHeight, FALL_TIME * jumpLength, 1, 0);
  EndJump();
}

Routine Animators::Fly(float jumpHeight, float seconds, float from, float to) {
  // A jump of zero length skips the loop, and with it a division by zero.
  for (float elapsed = 0; elapsed < seconds;) {
    // During a pause the routine goes on waiting step by step, but the jump makes no progress.
    if (!isPaused) elapsed += Time::FixedDeltaTime();
    const float progress = Lerp(from, to, elapsed / seconds);
    body->scale = Vec3(Lerp(1, jumpHeight, progress));
    SetShadowOffset(progress);
    co_await NextFixedStep();
  }
}

void Animators::EndJump() {
  // Sets the resting values outright, since the last step of Fly can run past its end.
  body->scale = Vec3(1);
  SetShadowOffset(0);
  SetSkiShadows(false);
  animator->SetTrigger("Land");
}

Routine Animators::SaltoAnimation() {
  for (float elapsed = 0; elapsed < SALTO_SECONDS;) {
    if (!isPaused) elapsed += Time::DeltaTime();
    model->rotation = SaltoRotation(elapsed / SALTO_SECONDS);
    co_await NextFrame();
  }
  model->rotation = SaltoRotation(0);
}

void Animators::SetSkiShadows(bool on) {
  for (const Ref<PlaneShadows>& shadow : skiShadows) shadow->SetVisible(on);
}

void Animators::SetShadowOffset(float jumpProgress) {
  if (shadowPlane) shadowPlane->position = originalShadowPosition + SHADOW_OFFSET * jumpProgress;
}

}  // namespace game
