#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps the camera of its object off, and a blocker over the screen, for as long as the start scene is still
/// loaded: a scene that loads behind the splash screen neither draws nor takes input until that has gone.
class CameraDelay : public Component {
  COMPONENT(CameraDelay, Component)

 public:
  void OnEnable() override;

 private:
  Routine WaitForSplash();

  /// Without one the camera is left as it is.
  Ref<Object> inputBlocker;
};

}  // namespace game
