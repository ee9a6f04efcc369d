#pragma once

#include "engine/render/world/camera.h"
#include "game/prelude.h"

namespace game {

/// Keeps its camera off, and a blocker over the screen, for as long as the start scene is still loaded.
class CameraDelay : public Component {
  COMPONENT(CameraDelay, Component)

 public:
  void OnEnable() override;

 private:
  Routine WaitForSplash();

  Ref<Camera> camera;
  Ref<Object> inputBlocker;
};

}  // namespace game
