#pragma once

#include "game/prelude.h"
#include "game/tutorial/tutorial_state.h"

namespace game {

/// A line that the tutorial shows in one state where there is nothing to tap: while the first chest unlocks.
class TutorialHint : public Component {
  COMPONENT(TutorialHint, Component)

 public:
  void Update() override;

 private:
  TutorialState state = TutorialState::FIRSTSTART;
  Ref<Object> line;
};

}  // namespace game
