/*
 * Stores quads in chunks and draws those that touch the view, skipping whole chunks at a time.
 * Draw and DrawSettled share the same drawing, and the order decides which of the two does it, so
 * a quad is not painted by both.
 */
#include "engine/render/world/ground_renderer.h"

#include "engine/render/world/world_canvas.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr size_t TILES_PER_CHUNK = 64;

Rect Union(const Rect& a, const Rect& b) {
  return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

DESCRIBE(GroundRenderer) {
  FIELDS(sprite, filtered, solid, mirrored);
}

void GroundRenderer::AddQuad(const std::array<Corner, 4>& corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Corner& corner : corners) bounds = Union(bounds, {corner.position, corner.position});
  // A chunk starts from its first tile's bounds, since a zero rectangle would stretch it to the
  // origin. Filling only the last chunk keeps the painting order; the 65th quad opens the second.
  if (chunks.empty() || chunks.back().tiles.size() == TILES_PER_CHUNK) chunks.push_back({{}, bounds});
  chunks.back().tiles.push_back({corners, bounds});
  chunks.back().bounds = Union(chunks.back().bounds, bounds);
}

void GroundRenderer::LoadTexture() {
  Bitmap picture = sprite.Decode();
  const PixelSize size = picture.Size();
  // An odd side has no middle line between pixels, so such a picture is kept whole and repeats
  // plainly. A 512 by 512 one is cut to 256 by 256, and one repeat then spans the texture twice,
  // once turned over.
  const bool halves = mirrored && size.width % 2 == 0 && size.height % 2 == 0;
  if (halves) picture = picture.Cropped({size.width / 2, size.height / 2});
  repeatsPerPicture = halves ? 2 : 1;
  picture.Premultiply();
  texture = gl::Texture(picture, {.repeat = true, .mirror = halves, .nearest = !filtered});
}

bool GroundRenderer::IsSettled() const {
  return order < WorldOrder::TRAILS;
}

void GroundRenderer::Draw(WorldCanvas& canvas) {
  if (!IsSettled()) DrawTiles(canvas);
}

void GroundRenderer::DrawSettled(WorldCanvas& canvas) {
  if (IsSettled()) DrawTiles(canvas);
}

size_t GroundRenderer::SettledVersion() const {
  if (!IsSettled() || chunks.empty()) return 0;
  // Rises by one with each quad: 64 quads give 128, and 65 give 2 * 64 + 1 = 129. The count is
  // enough because quads are only ever added.
  size_t version = chunks.size() * TILES_PER_CHUNK + chunks.back().tiles.size();
  const Vec2 origin = Owner().WorldPosition();
  for (const Vec2& shift : {origin, uvOffset}) {
    for (int axis = 0; axis < 2; ++axis) MixHash(version, std::hash<float>{}(shift[axis]));
  }
  MixHash(version, static_cast<size_t>(order));
  // The lowest bit keeps the result from being 0, which stands for nothing settled.
  return version | 1;
}

void GroundRenderer::DrawTiles(WorldCanvas& canvas) {
  if (sprite && !texture) LoadTexture();
  const WorldView& view = canvas.View();
  const Vec2 origin = Owner().WorldPosition();
  // The view is moved into the object's coordinates, so stored bounds need no shifting: seen from
  // 100 to 110 with the object at 95, it is 5 to 15.
  const Rect seen{view.Ground().min - origin, view.Ground().max - origin};
  const auto project = [&](const Corner& corner) {
    return PaintVertex{view.ToPixels({origin + corner.position, 0}), corner.uv + uvOffset, corner.color};
  };

  // The region's vertical range runs from the span down to 0, because corners count from the
  // picture's bottom.
  const float span = repeatsPerPicture;
  canvas.Open(
      {.region = {.texture = sprite ? &texture : nullptr, .uv = {{0, span}, {span, 0}}, .opaque = solid},
       .tiles = solid},
      order, view.focus);
  for (const Chunk& chunk : chunks) {
    if (chunk.bounds.Intersection(seen).IsEmpty()) continue;
    for (const auto& [corners, bounds] : chunk.tiles) {
      if (bounds.Intersection(seen).IsEmpty()) continue;
      canvas.Add({project(corners[0]), project(corners[1]), project(corners[2]), project(corners[3])});
    }
  }
}

}  // namespace engine
