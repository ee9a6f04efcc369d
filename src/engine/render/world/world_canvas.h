#pragma once

#include <array>
#include <optional>

#include "engine/render/mesh/stamp_atlas.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/world/settled_picture.h"
#include "engine/render/world/world_view.h"

namespace engine {

/// The world is painted from the lowest order to the highest, and within one order from the back to the
/// front.
namespace WorldOrder {
inline constexpr int GROUND = -100;
inline constexpr int MARKINGS = -50;
inline constexpr int TRAILS = -20;
inline constexpr int SHADOWS = -10;
inline constexpr int STANDING = 0;
}  // namespace WorldOrder

using Quad = std::array<PaintVertex, 4>;

/// What quads are covered with: a sprite, else a region, else plain colour.
struct Surface {
  const Sprite* sprite = nullptr;
  /// How wide the sprite is at most, in world units.
  float spriteWidth = 1;
  TextureRegion region{.uv = {{0, 0}, {1, 1}}};
  bool additive = false;
  /// The quads are opaque and together cover much of the screen.
  bool tiles = false;
};

/// A light, and the colour of the shadows that it casts.
struct WorldLight {
  Light light;
  Color shadow;
};

/// Collects one frame of the world as flat quads and paints them in order. Meshes become quads too: they are
/// drawn off screen, once if they stand still and every frame if they move. What lies still on the ground is
/// painted off screen as well, into a picture that serves many frames.
class WorldCanvas {
 public:
  /// A picture of a mesh and of its shadow.
  struct Still {
    const Stamp* body = nullptr;
    const Stamp* shadow = nullptr;
  };

  void Begin(const WorldView& view, const WorldLight& lighting);
  const WorldView& View() const { return *view; }

  /// What of the picture of what is settled to paint for this frame's view, if anything. `version` sums up
  /// what is settled, and 0 means nothing is: then no picture is shown.
  std::optional<SettledPicture::Slice> SettledSlice(size_t version);
  /// Until `PaintSettled`, quads go to that slice of the picture, seen through its view.
  void BeginSettled(const SettledPicture::Slice& slice);
  void PaintSettled(Painter& painter, Color background);
  /// The picture covers the screen beneath everything else.
  bool ShowsSettled() const { return settledVersion != 0; }

  /// The quads added next are sorted together, at the depth of `anchor`.
  void Open(const Surface& surface, int order, Vec3 anchor);

  /// Positions are pixels and texture coordinates are fractions of the surface.
  void Add(const Quad& quad) { quads.push_back(quad); }

  /// The piece's placement may turn and scale it. The result is good for this frame.
  Still FindStill(const MeshPiece& piece, bool withShadow);
  void AddStill(const Still& still, Vec3 position, float scale, Color tint, int order);
  /// The body of a still that the settled picture shows already. It is painted again only where something
  /// painted before it in this frame overlaps it, so that it stays in front of that.
  void AddSettledStill(const Still& still, Vec3 position, float scale, Color tint, int order);

  /// The pieces' placements are relative to `position`. They hide one another, also when translucent.
  void AddMoving(std::span<const MeshPiece> pieces, Vec3 position, Color tint, int order);
  void AddMovingShadow(std::span<const MeshPiece> pieces, Vec3 position, float strength);

  void PaintTo(Painter& painter);

 private:
  struct Group {
    Surface surface;
    int order;
    float depth;
    size_t firstQuad, endQuad;
    /// The settled picture shows it.
    bool inPicture = false;
  };

  void PrepareSheets(const WorldLight& newLighting);
  void PaintGroups(Painter& painter);
  /// Whether it is on the screen, and so was added.
  bool AddStamp(const Stamp& stamp, Vec3 position, float scale, Color tint, int order);
  /// Round what has been painted so far in this frame where it overlaps the group, if anything has.
  std::optional<Rect> PaintedOver(const Group& group) const;
  void AddShadow(const Stamp& stamp, Vec3 position, float scale, float strength);
  Figure ShadowOf(std::span<const MeshPiece> pieces) const;

  std::optional<WorldView> view, frameView;
  WorldLight lighting;
  std::optional<FigureSheet> moving;
  std::optional<StampAtlas> stills;
  /// What the stills were drawn for.
  float stillPixelsPerUnit = 0;
  glm::mat3 stillAxes{1};
  std::vector<Group> groups;
  std::vector<Quad> quads;
  /// Round what has been painted of this frame so far, and round all of that.
  std::vector<Rect> painted;
  Rect allPainted;
  SettledPicture settled;
  std::optional<SettledPicture::Slice> settledSlice;
  size_t settledVersion = 0;
};

}  // namespace engine
