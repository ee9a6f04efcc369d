#pragma once

#include "engine/render/mesh/mesh_asset.h"
#include "engine/render/world/world_drawable.h"

namespace engine {

/// Thousands of copies of a few meshes that stand still, for the price of one object and a quad for each in
/// view. They follow their object's position, but not its rotation or scale. Those that do not hop are
/// settled, shadows and all.
class MeshScatter : public WorldComponent {
  COMPONENT(MeshScatter, WorldComponent)

 public:
  /// A mesh in one set of colours, turned one way. Each kind takes room in the atlas of stills.
  struct Kind {
    MeshAsset mesh;
    Palette palette;
    Mat4 shape{1};
  };

  struct Copy {
    size_t kind = 0;
    Vec2 position;
    float scale = 1;
    Color tint;
    /// How high it jumps on the spot, in world units.
    float hop = 0;
    bool castsShadow = true;
  };

  size_t AddKind(Kind kind);
  void Add(const Copy& copy);
  const std::vector<Copy>& Copies() const { return copies; }

  void Draw(WorldCanvas& canvas) override;
  void DrawSettled(WorldCanvas& canvas) override;
  size_t SettledVersion() const override;

 private:
  /// Sorts the copies, and has every kind drawn now rather than in the frame in which it comes into view.
  void Prepare(WorldCanvas& canvas);
  /// Adds those that hop, and those that do not as settled stills; or else, for the settled picture, those
  /// that do not hop.
  void DrawCopies(WorldCanvas& canvas, bool settled);

  std::vector<Kind> kinds;
  /// By rising y once prepared.
  std::vector<Copy> copies;
  bool prepared = true;
  /// No copy or shadow reaches farther from its position.
  float reach = 0;
};

}  // namespace engine
