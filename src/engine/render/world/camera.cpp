/*
 * Keeps the enabled cameras in the order of enabling, the last being current, and works out a view
 * afresh at each call.
 */
#include "engine/render/world/camera.h"

#include "engine/scene/describe.h"
#include "engine/ui/screen.h"

namespace engine {
namespace {

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

DESCRIBE(Camera) {
  FIELDS(orthographicSize, tilt, focus, clearColor, atmosphere);
}

Ref<Camera> Camera::Current() {
  return enabledCameras.empty() ? nullptr : enabledCameras.back();
}

void Camera::OnEnable() {
  enabledCameras.emplace_back(this);
}

// Erases from any place in the list: disabling the last camera brings back the one enabled before
// it.
void Camera::OnDisable() {
  std::erase(enabledCameras, Ref(this));
}

WorldView Camera::View() const {
  return {Owner().WorldPosition(), focus, tilt, orthographicSize, Screen::Viewport().Size()};
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
  return View().ToViewport(point);
}

}  // namespace engine
