/*
 * Switches the camera off and the input blocker on, then looks once a frame whether the start
 * scene is still there and undoes both when it has gone.
 */
#include "game/ui/scene_helpers/camera_delay.h"

#include "engine/render/world/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr std::string_view START_SCENE = "SplashScreen";

}  // namespace

DESCRIBE(CameraDelay) {
  OPTIONAL_FIELDS(inputBlocker);
}

void CameraDelay::OnEnable() {
  if (!inputBlocker) return;
  Get<Camera>()->SetEnabled(false);
  inputBlocker->SetActive(true);
  StartRoutine(WaitForSplash());
}

Routine CameraDelay::WaitForSplash() {
  // Switching off in each round overrules anything that turns the camera on meanwhile. Without a
  // start scene the loop body does not run.
  for (const Ref<Scene> splash = Scenes::Find(START_SCENE); splash; co_await EndOfFrame())
    Get<Camera>()->SetEnabled(false);
  Get<Camera>()->SetEnabled(true);
  if (inputBlocker) inputBlocker->Destroy();
}

}  // namespace game
