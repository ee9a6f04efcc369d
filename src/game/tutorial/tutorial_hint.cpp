/*
 * Polls the tutorial's state each frame and switches its line only on a change; while a new state
 * is pending the line stays hidden.
 */
#include "game/tutorial/tutorial_hint.h"

#include "engine/scene/describe.h"
#include "game/tutorial/tutorial_state_handler.h"

namespace game {

DESCRIBE(TutorialHint) {
  FIELDS(state, line);
}

void TutorialHint::Update() {
  const Ref<TutorialStateHandler> tutorial = Tutorial();
  const bool due = tutorial && !tutorial->WaitingToSetState() && tutorial->CurrentState() == state;
  if (line->IsActive() != due) line->SetActive(due);
}

}  // namespace game
