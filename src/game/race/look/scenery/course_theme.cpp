/*
 * Holds what the scenery builders share: the theme read from its file, points beside the slope,
 * lamp places and smooth noise. The results depend on the arguments alone, so separate callers
 * agree on where a lamp stands.
 */
#include "game/race/look/scenery/course_theme.h"

#include "engine/core/random.h"
#include "engine/scene/describe.h"

namespace game {
namespace {

constexpr float LAMP_DISTANCE = 0.9f;

}  // namespace

CourseTheme CourseTheme::Load(const std::string& name) {
  const Node file = LoadThemed("scenery/" + name + ".yaml");
  for (const char* required : {"edge", "tree", "rock", "tunnel"}) file.At(required);
  return ReadAs<CourseTheme>(file);
}

Vec2 BesideSlope(const TrackLayout& layout, float y, float side, float beyond) {
  return {layout.line.XAt(y) + side * (layout.halfWidth + beyond), y};
}

std::vector<Vec2> LampPositions(const TrackLayout& layout, const CourseTheme& theme) {
  std::vector<Vec2> lamps;
  // Without a positive spacing y would never fall and the loop would not end.
  if (theme.lamps.spacing <= 0 || theme.lamps.meshes.empty()) return lamps;
  for (float y = 0; y > layout.finishY - SCENERY_BELOW; y -= theme.lamps.spacing) {
    lamps.push_back(BesideSlope(layout, y, lamps.size() % 2 == 0 ? 1 : -1, LAMP_DISTANCE));
  }
  return lamps;
}

float Mottle(Vec2 point, unsigned seed) {
  // Rounding down, not towards zero, keeps cells whole below zero: -0.3 lies in cell -1 at 0.7.
  // Neighbouring cells share corner heights, so there is no seam.
  const glm::ivec2 cell(glm::floor(point));
  const auto height = [&](int x, int y) {
    return Random((static_cast<uint64_t>(cell.x + x) << 40) ^ (static_cast<uint64_t>(cell.y + y) << 16) ^
                  seed)
        .Value();
  };
  const Vec2 t = glm::smoothstep(0.f, 1.f, glm::fract(point));
  return Lerp(Lerp(height(0, 0), height(1, 0), t.x), Lerp(height(0, 1), height(1, 1), t.x), t.y);
}

DESCRIBE(CourseAir) {}

void CourseAir::LateUpdate() {
  if (const Ref<Camera> camera = Camera::Current()) camera->atmosphere = atmosphere;
}

}  // namespace game
