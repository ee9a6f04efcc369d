/*
 * Records the animator's state and time late in each frame, resumes from them on enabling and
 * destroys the object once the clip has run its length.
 */
#include "game/ui/scene_helpers/playable_helper.h"

#include "engine/animation/animator.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(PlayableHelper) {
  FIELDS(director);
}

void PlayableHelper::OnEnable() {
  // The saved mark is used up here; without one the animator starts by itself.
  if (std::exchange(timeSaved, false)) director->Play(state, time);
}

void PlayableHelper::LateUpdate() {
  state = director->CurrentState();
  time = director->CurrentTime();
  if (time >= director->CurrentLength()) DestroyObject();
}

}  // namespace game
