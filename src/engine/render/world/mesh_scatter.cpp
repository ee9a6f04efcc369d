/*
 * Keeps copies of meshes sorted by y and draws those near the view from stills shared by kind.
 * Adding a copy marks the list as unsorted, and whichever draw comes first afterwards sorts it,
 * which the search for the first row in view relies on. The live pass and the settled pass share
 * one loop, split by whether a copy hops.
 */
#include "engine/render/world/mesh_scatter.h"

#include "engine/core/time.h"
#include "engine/render/world/world_canvas.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float SHADOW_REACH = 1.5f;
/// Radians a second; a hop is half a turn.
constexpr double HOP_RATE = 7;

float YOf(const MeshScatter::Copy& copy) {
  return copy.position.y;
}

WorldCanvas::Still StillOf(const MeshScatter::Kind& kind, WorldCanvas& canvas) {
  return canvas.FindStill({kind.mesh.Get(), kind.shape, &kind.palette}, true);
}

// The phase comes from the position, so that neighbours do not jump in step. A hop lasts pi / 7,
// about 0.45 seconds.
float HopHeight(const MeshScatter::Copy& copy) {
  if (copy.hop == 0) return 0;
  const double phase = copy.position.x * 12.9 + copy.position.y * 7.3;
  return copy.hop * static_cast<float>(std::abs(std::sin(Time::GameTime() * HOP_RATE + phase)));
}

}  // namespace

DESCRIBE(MeshScatter) {}

size_t MeshScatter::AddKind(Kind kind) {
  kinds.push_back(std::move(kind));
  return kinds.size() - 1;
}

void MeshScatter::Add(const Copy& copy) {
  // An unknown kind throws here, before anything has changed.
  const Kind& kind = kinds.at(copy.kind);
  reach = std::max(reach, kind.mesh.Radius() * glm::length(Vec3(kind.shape[0])) * copy.scale * SHADOW_REACH);
  copies.push_back(copy);
  prepared = false;
}

void MeshScatter::Prepare(WorldCanvas& canvas) {
  std::ranges::stable_sort(copies, {}, YOf);
  for (const Kind& kind : kinds) StillOf(kind, canvas);
}

void MeshScatter::Draw(WorldCanvas& canvas) {
  DrawCopies(canvas, false);
}

void MeshScatter::DrawSettled(WorldCanvas& canvas) {
  DrawCopies(canvas, true);
}

// Copies and kinds can only be added, so their counts and the owner's position stand for the whole
// state. The last bit keeps a filled scatter from giving 0, which means that nothing is settled.
size_t MeshScatter::SettledVersion() const {
  if (copies.empty()) return 0;
  size_t version = copies.size();
  MixHash(version, kinds.size());
  const Vec2 origin = Owner().WorldPosition();
  for (int axis = 0; axis < 2; ++axis) MixHash(version, std::hash<float>{}(origin[axis]));
  return version | 1;
}

void MeshScatter::DrawCopies(WorldCanvas& canvas, bool settled) {
  if (!std::exchange(prepared, true)) Prepare(canvas);

  const Vec2 origin = Owner().WorldPosition();
  const Rect ground = canvas.View().Ground();
  // Relative to the owner, as the copies are, and widened to find those just outside whose edge or
  // shadow still shows.
  const Rect near{ground.min - origin - reach, ground.max - origin + reach};
  std::vector<std::optional<WorldCanvas::Still>> stills(kinds.size());
  for (auto copy = std::ranges::lower_bound(copies, near.min.y, {}, YOf);
       copy != copies.end() && copy->position.y <= near.max.y; ++copy) {
    if (!near.Contains(copy->position)) continue;
    std::optional<WorldCanvas::Still>& still = stills[copy->kind];
    if (!still) still = StillOf(kinds[copy->kind], canvas);
    const Vec3 position(origin + copy->position, -HopHeight(*copy));
    const WorldCanvas::Still shown{still->body, copy->castsShadow ? still->shadow : nullptr};
    if (copy->hop != 0) {
      if (!settled) canvas.AddStill(shown, position, copy->scale, copy->tint, order);
    } else if (settled) {
      canvas.AddStill(shown, position, copy->scale, copy->tint, order);
    } else {
      canvas.AddSettledStill(shown, position, copy->scale, copy->tint, order);
    }
  }
}

}  // namespace engine
