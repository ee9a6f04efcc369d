#pragma once

#include <array>

#include "engine/render/gl.h"
#include "engine/render/sprite.h"
#include "engine/render/world/world_drawable.h"

namespace engine {

/// Shaded quads on the ground, for things that are laid out by code: a slope, its lines and its patches.
/// They follow their object's position, but not its rotation or scale. Beneath the trails they are settled.
class GroundRenderer : public WorldComponent {
  COMPONENT(GroundRenderer, WorldComponent)

 public:
  struct Corner {
    Vec2 position;
    Color color;
    /// In repeats of the picture, from its bottom left.
    Vec2 uv{0};
  };

  /// Repeats without end. With none, the corners' colours are all there is.
  Sprite sprite;
  /// Off halves the cost of each pixel, and does not show on a picture of fine grain or faint gradients.
  bool filtered = true;
  /// Every corner and the whole picture are opaque, and the quads cover much of the screen.
  bool solid = false;
  /// The picture is the same turned over about its middle lines. Only a quarter of it is kept, a quarter of
  /// the memory, and turned over at each edge.
  bool mirrored = false;
  /// Slides the picture across the quads, in repeats.
  Vec2 uvOffset{0};

  /// Convex, with its corners in order. Quads are painted in the order added.
  void AddQuad(const std::array<Corner, 4>& corners);

  void Draw(WorldCanvas& canvas) override;
  void DrawSettled(WorldCanvas& canvas) override;
  size_t SettledVersion() const override;

 private:
  struct Tile {
    std::array<Corner, 4> corners;
    Rect bounds;
  };
  /// A run of tiles that is culled as one.
  struct Chunk {
    std::vector<Tile> tiles;
    Rect bounds;
  };

  bool IsSettled() const;
  void LoadTexture();
  void DrawTiles(WorldCanvas& canvas);

  std::vector<Chunk> chunks;
  gl::Texture texture;
  /// Repeats of the texture to one of the picture: 2 for a kept quarter.
  float repeatsPerPicture = 1;
};

}  // namespace engine
