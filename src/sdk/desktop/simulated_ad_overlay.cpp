/*
 * Runs a countdown in unscaled time, so a paused game does not hold it up. At its end it swaps the
 * playing view for the finished one and raises the reward; closing earlier destroys it without
 * one.
 */
#include "sdk/desktop/simulated_ad_overlay.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace sdk {

DESCRIBE(SimulatedAdOverlay) {
  FIELDS(playing, finished, rewardNotes, progress, secondsLeft, duration);
  HANDLERS(Close);
}

void SimulatedAdOverlay::SetRewarded(bool value) {
  rewarded = value;
  for (const engine::Ref<engine::Object>& note : rewardNotes) note->SetActive(rewarded);
}

void SimulatedAdOverlay::Close() {
  // Lets onClosed be raised only once.
  if (Owner().IsDoomed()) return;
  DestroyObject();
  onClosed.Raise();
}

void SimulatedAdOverlay::Update() {
  if (elapsed >= duration) return;
  // Clamped to the duration, so the guard above stops every later frame and Finish runs once.
  elapsed = std::min(elapsed + engine::Time::UnscaledDeltaTime(), duration);
  progress->fillAmount = 1 - elapsed / duration;
  // Rounded up: 2.5 seconds left reads 3, and 0 shows only at the end.
  secondsLeft->text = fmt::format("{}", std::ceil(duration - elapsed));
  if (elapsed >= duration) Finish();
}

void SimulatedAdOverlay::Finish() {
  playing->SetActive(false);
  finished->SetActive(true);
  if (rewarded) onRewarded.Raise();
}

}  // namespace sdk
