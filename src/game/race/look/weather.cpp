/*
 * Moves the weather's layers to the current camera every frame and scrolls their pictures through
 * texture offsets. `WeatherEffector` also shifts the fog by the distance it has just moved, while
 * `FogMovement` derives its offset from game time alone. Without a camera, the layers gather
 * around the world's origin.
 */
#include "game/race/look/weather.h"

#include "engine/render/world/camera.h"
#include "engine/render/world/ground_renderer.h"
#include "engine/scene/describe.h"

namespace game {
namespace {

constexpr Vec3 SNOW_SOURCE(0, -10, -10);

/// The camera rides on the skier, and is what the weather has to cover.
Vec3 SkierPosition() {
  const Ref<Camera> camera = Camera::Current();
  return camera ? Vec3(Vec2(camera->Owner().WorldPosition()), 0) : Vec3(0);
}

}  // namespace

DESCRIBE(WeatherEffector) {
  FIELDS(isSnowOn, isFogOn, SnowGO, FogGO, scrollSpeed, cameraSpeedMultiplier);
}

DESCRIBE(SnowWeather) {}

DESCRIBE(FogMovement) {
  FIELDS(material, scrollX, scrollY);
}

DESCRIBE(Veil) {
  FIELDS(sheet, size, repeat, top, bottom);
}

void WeatherEffector::Start() {
  SnowGO->SetActive(isSnowOn);
  FogGO->SetActive(isFogOn);
}

void WeatherEffector::LateUpdate() {
  // Read before the move below, as the difference between the two positions drives the fog.
  const Vec3 oldPosition = Owner().WorldPosition();
  Owner().SetWorldPosition(SkierPosition());
  if (!isFogOn) return;
  const Vec2 cameraOffset = Owner().WorldPosition() - oldPosition;
  Vec2& offset = FogGO->Get<GroundRenderer>()->uvOffset;
  // The fraction keeps the offset from growing: 0.9 + 0.3 wraps to 0.2, the same place in a
  // repeating picture.
  offset = glm::fract(offset + cameraOffset * cameraSpeedMultiplier + scrollSpeed * Time::DeltaTime());
}

void SnowWeather::Update() {
  Owner().SetWorldPosition(SkierPosition() + SNOW_SOURCE);
}

void FogMovement::LateUpdate() {
  Owner().SetWorldPosition({Vec2(SkierPosition()), Owner().WorldPosition().z});
  material->uvOffset = glm::fract(glm::dvec2(scrollX, scrollY) * Time::GameTime());
}

void Veil::Awake() {
  const auto corner = [&](float x, float y) {
    const Vec2 position = size * Vec2(x, y) / 2.f;
    // A width of 10 with `repeat` 4 runs from -1.25 to 1.25, or 2.5 repeats.
    return GroundRenderer::Corner{position, y > 0 ? top : bottom, position / repeat};
  };
  sheet->AddQuad({corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)});
}

}  // namespace game
