#pragma once

#include <optional>

#include "engine/render/mesh/figure.h"
#include "engine/render/mesh/mesh_asset.h"
#include "engine/render/world/world_drawable.h"

namespace engine {

/// A component that draws the meshes at and below its object as one figure, in their stead.
class MeshOwner {
 public:
  virtual ~MeshOwner() = default;
};

/// A lit mesh. By itself it stands in the world; below a `MeshGroup` or a `MeshView` it is a part of that
/// figure.
class MeshRenderer : public Component, public WorldDrawable {
  COMPONENT(MeshRenderer, Component)

 public:
  MeshAsset mesh;
  Palette palette;
  /// Multiplies every colour. In a figure the alpha is the whole figure's, and this one is ignored.
  Color color;
  int order = 0;
  bool castsShadow = true;

  void OnEnable() override;
  void OnDisable() override { LeaveWorld(); }
  void Draw(WorldCanvas& canvas) override;

  /// The meshes shown at and below `root`, whose own space `placement` maps into the figure's. A renderer
  /// with no palette of its own takes `shared`.
  static std::vector<MeshPiece> Collect(const Object& root, const Mat4& placement,
                                        const Palette* shared = nullptr);

 private:
  std::optional<glm::mat3> lastShape;
};

/// Joins the meshes at and below its object into one figure in the world, drawn afresh each frame.
class MeshGroup : public WorldComponent, public MeshOwner {
  COMPONENT(MeshGroup, WorldComponent)

 public:
  Palette palette;
  /// Multiplies the finished picture, so a translucent figure does not show its own hidden parts.
  Color color;
  bool castsShadow = true;
  /// The figure and its shadow stay within this distance of the object.
  float reach = 8;

  void Draw(WorldCanvas& canvas) override;
};

/// A world matrix without its translation.
inline Mat4 ShapeOf(const Mat4& matrix) {
  return Mat4(glm::mat3(matrix));
}

}  // namespace engine
