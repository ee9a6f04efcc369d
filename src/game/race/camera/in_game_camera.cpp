/*
 * Two writers share the camera's orthographic size. LateUpdate follows the skier's speed, and
 * ZoomEffect takes over while isZooming is set. Race events start the effects, and each handler
 * stops the running routines before it starts its own, so that two effects never compete for the
 * size or the time scale.
 */
#include "game/race/camera/in_game_camera.h"

#include "engine/render/world/camera.h"
#include "engine/scene/describe.h"
#include "game/core/data_holder.h"
#include "game/race/game_events.h"
#include "game/race/skier/skier.h"

namespace game {
namespace {

constexpr float JUMP_SLOW_MOTION_SECONDS = 1;

}  // namespace

DESCRIBE(InGameCamera) {
  FIELDS(skier, skierCamera, jumpSlowMoCurve, movementZoomCurve, slowMotionCurve, inputZoomCurve,
         slowMotionPower, slowMotionDuration, zoomDuration, zoomOutDistance, minOrthographicSize,
         maxOrthographicSize, scaleTime);
}

void InGameCamera::OnEnable() {
  GameEvents::OnSlowMotionCamera.Add(this, &InGameCamera::StartSlowMotion);
  GameEvents::OnNoInput.Add(this, &InGameCamera::OnNoInput);
  GameEvents::OnFinish.Add(this, &InGameCamera::ResetEffects);
  GameEvents::OnCheckpointRestart.Add(this, &InGameCamera::ResetEffects);
}

void InGameCamera::OnDisable() {
  // Undoes every subscription of OnEnable at once, so that enabling the camera again does not add
  // the handlers twice.
  GameEvents::UnsubscribeAll(this);
}

void InGameCamera::Start() {
  std::vector<int> speeds;
  for (const auto& [id, card] : DataHolder::definitionCardsMap) speeds.push_back(card.speed);
  if (!speeds.empty()) {
    overallMinSpeed = SkierParameters::GetTransformedSpeed(std::ranges::min(speeds));
    overallMaxSpeed = SkierParameters::GetTransformedSpeed(std::ranges::max(speeds));
  }
  // The view begins at its widest and closes in on the size that the skier's speed calls for.
  currentSize = maxOrthographicSize;
}

void InGameCamera::LateUpdate() {
  const float relativeSpeed = InverseLerp(overallMinSpeed, overallMaxSpeed, skier->Speed());
  targetSize = Lerp(minOrthographicSize, maxOrthographicSize, movementZoomCurve(relativeSpeed));
  // The speed zoom takes up from wherever an effect leaves the camera, so that the view never jumps.
  if (isZooming) {
    currentSize = skierCamera->orthographicSize;
    return;
  }
  // A rate in size units per second: with sizes 16 and 21 and a scaleTime of 2, it is 5 / 2 = 2.5.
  const float sizeDelta = (maxOrthographicSize - minOrthographicSize) / scaleTime;
  currentSize = MoveTowards(currentSize, targetSize, sizeDelta * Time::DeltaTime());
  skierCamera->orthographicSize = currentSize;
}

void InGameCamera::StartSlowMotion() {
  StopAllRoutines();
  StartRoutine(JumpSlowMotion());
  StartRoutine(ZoomEffect(false));
}

void InGameCamera::OnNoInput(bool zoomOut) {
  StopAllRoutines();
  StartRoutine(ZoomEffect(zoomOut));
  StartRoutine(SlowMotionEffect(zoomOut));
}

void InGameCamera::ResetEffects() {
  StopAllRoutines();
  StartRoutine(ZoomEffect(false));
  if (!skier->IsPaused()) SetRaceTimeScale(1);
}

Routine InGameCamera::JumpSlowMotion() {
  // Every step takes the same real time, whatever the time scale.
  for (float elapsed = 0; elapsed < JUMP_SLOW_MOTION_SECONDS; elapsed += Time::DEFAULT_FIXED_STEP) {
    // The curve gives the share of speed to take away, so 0.7 leaves a time scale of 0.3.
    SetRaceTimeScale(Lerp(1, 0, jumpSlowMoCurve(elapsed)));
    co_await NextFixedStep();
  }
  SetRaceTimeScale(1);
  // A SlowMotionEffect that the jump cut short has left this false.
  skier->canSlowTime = true;
}

Routine InGameCamera::ZoomEffect(bool noInput) {
  // Starting from the present size lets an effect that interrupts another continue without a jump.
  const float start = skierCamera->orthographicSize;
  const float goal = noInput ? zoomOutDistance : minOrthographicSize;
  isZooming = true;
  co_await Blend(zoomDuration, [this, start, goal](float t) {
    skierCamera->orthographicSize = Lerp(start, goal, inputZoomCurve(t));
  });
  // After zooming out the effect keeps the camera, which stays at zoomOutDistance until a
  // ZoomEffect(false) has run to its end. After zooming in, LateUpdate takes over again.
  isZooming = noInput;
}

Routine InGameCamera::SlowMotionEffect(bool noInput) {
  const float start = Time::TimeScale();
  const float goal = noInput ? slowMotionPower : 1;
  skier->canSlowTime = false;
  co_await Blend(slowMotionDuration,
                 [this, start, goal](float t) { SetRaceTimeScale(Lerp(start, goal, slowMotionCurve(t))); });
  skier->canSlowTime = true;
}

// The clamp makes the last call pass exactly 1: with 0.5 seconds, a frame that brings elapsed to
// 0.51 still ends on the goal. A duration of 0 never calls `apply`.
Routine InGameCamera::Blend(float realSeconds, std::function<void(float)> apply) {
  for (float elapsed = 0; elapsed < realSeconds;) {
    co_await NextFrame();
    if (skier->IsPaused()) continue;
    elapsed += Time::UnscaledDeltaTime();
    apply(Clamp01(elapsed / realSeconds));
  }
}

}  // namespace game
