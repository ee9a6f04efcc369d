/*
 * Inside the trigger, the skier's vertical progress through a list of borders sets the time scale.
 * Each border blends from the scale at its start to its own maxSlowMotion.
 */
#include "game/race/effectors/slow_motion_effector.h"

#include "engine/scene/describe.h"
#include "game/race/game_events.h"
#include "game/race/skier/skier.h"

namespace game {
namespace {

/// How near to a border's end the next one begins.
constexpr float BORDER_TOLERANCE = 0.2f;

float HeightBetween(const Object& a, const Object& b) {
  return std::abs(a.WorldPosition().y - b.WorldPosition().y);
}

}  // namespace

DESCRIBE(SlowMotionEffector) {
  FIELDS(borders, fromZeroCurve, fromZeroLerpTime);
}

float SlowMotionEffector::SlowMotionBorders::Height() const {
  return HeightBetween(*startPoint, *endPoint);
}

void SlowMotionEffector::OnTriggerEnter(Collider2D&) {
  cachedTimeScale = Time::TimeScale();
  // Subscribing on entry, not at the start, keeps a jump elsewhere from disabling a zone that the
  // skier has not reached.
  GameEvents::OnSlowMotionCamera.Add(this, &SlowMotionEffector::HandOver);
  GameEvents::OnCheckpointRestart.Add(this, &SlowMotionEffector::HandOver);
}

void SlowMotionEffector::OnTriggerStay(Collider2D& mover) {
  const SlowMotionBorders& current = borders.at(borderIndex);
  // The cap keeps the weight from going below the curve's start while the skier is still above the
  // border. With a height of 10, a distance of 14 counts as 10 and gives curve(0), and a distance
  // of 4 gives curve(0.6).
  const float toGo = std::min(HeightBetween(mover.Owner(), *current.endPoint), current.Height());
  if (toGo <= BORDER_TOLERANCE && borderIndex + 1 < borders.size()) {
    ++borderIndex;
    // The next border blends on from the scale reached here, so that time does not jump between
    // borders.
    cachedTimeScale = Time::TimeScale();
    return;
  }
  const float weight = current.slowMotionCurve(1 - toGo / current.Height());
  SetRaceTimeScale(Lerp(cachedTimeScale, current.maxSlowMotion, weight));
}

void SlowMotionEffector::OnTriggerExit(Collider2D& mover) {
  SetEnabled(false);
  StartRoutine(ReturnToNormalSpeed(mover.body->Get<Skier>()));
}

void SlowMotionEffector::OnDestroy() {
  // The time scale is global and would otherwise stay slowed after this object is gone.
  SetRaceTimeScale(1);
}

void SlowMotionEffector::HandOver() {
  StopAllRoutines();
  SetEnabled(false);
}

Routine SlowMotionEffector::ReturnToNormalSpeed(Ref<Skier> skier) {
  const float start = Time::TimeScale();
  for (float elapsed = 0; elapsed < fromZeroLerpTime;) {
    co_await NextFrame();
    // Continuing after a pause restores normal speed.
    if (skier->IsPaused()) co_return;
    elapsed += Time::UnscaledDeltaTime();
    SetRaceTimeScale(Lerp(start, 1, fromZeroCurve(elapsed / fromZeroLerpTime)));
  }
}

}  // namespace game
