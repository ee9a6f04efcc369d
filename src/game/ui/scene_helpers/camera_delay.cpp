#include "game/ui/scene_helpers/camera_delay.h"

#include "engine/scene/describe.h"
#include "engine/scene/scene.h"

namespace game {
namespace {

constexpr std::string_view START_SCENE = "SplashScreen";

}  // namespace

DESCRIBE(CameraDelay) {
  FIELDS(camera);
  OPTIONAL_FIELDS(inputBlocker);
}

void CameraDelay::OnEnable() {
  if (inputBlocker) StartRoutine(WaitForSplash());
}

Routine CameraDelay::WaitForSplash() {
  inputBlocker->SetActive(true);
  for (const Ref<Scene> splash = Scenes::Find(START_SCENE); splash; co_await EndOfFrame())
    camera->SetEnabled(false);
  camera->SetEnabled(true);
  if (inputBlocker) inputBlocker->Destroy();
}

}  // namespace game
