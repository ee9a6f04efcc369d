/*
 * Turns a call to `StartRacing` into an event for whoever has subscribed.
 */
#include "game/race/look/skier_animator_delegate.h"

#include "engine/scene/describe.h"

namespace game {

DESCRIBE(SkierAnimatorDelegate) {}

void SkierAnimatorDelegate::StartRacing() {
  OnStartRacingCallback.Raise();
}

}  // namespace game
