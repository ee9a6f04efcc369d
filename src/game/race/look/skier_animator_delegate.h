#pragma once

#include "game/prelude.h"

namespace game {

/// Tells the ghost recorder and the ghost player that the countdown has ended.
class SkierAnimatorDelegate : public Component {
  COMPONENT(SkierAnimatorDelegate, Component)

 public:
  void StartRacing();

  Event<> OnStartRacingCallback;
};

}  // namespace game
