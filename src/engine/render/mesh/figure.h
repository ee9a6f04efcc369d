#pragma once

#include <span>
#include <vector>

#include "engine/core/record.h"
#include "engine/render/bitmap.h"
#include "engine/render/mesh/mesh.h"

namespace engine {

/// One distant light and the glow of the sky.
struct Light {
  /// The way that the light travels.
  Vec3 direction{0.5f, -0.7f, 0.55f};
  Color color{0.62f, 0.6f, 0.55f};
  Color ambient{0.5f, 0.53f, 0.62f};

  bool operator==(const Light&) const = default;
  RECORD(direction, color, ambient)
};

/// A mesh as one renderer shows it. It borrows what it points to.
struct MeshPiece {
  const Mesh* mesh = nullptr;
  Mat4 placement{1};
  const Palette* palette = nullptr;
  Color tint;

  Color ColorOf(const MeshPaint& paint) const;
};

/// How pieces are looked at.
struct FigureView {
  /// Into the picture's axes: x right, y up, z away from the viewer.
  glm::mat3 axes{1};
  Light light;
  /// The eye's distance from the origin; 0 is infinitely far, without perspective.
  float eyeDistance = 0;
};

/// Meshes lit, projected and rid of their back faces: a drawing that only needs a depth test. This is done on
/// the processor so that any number of jointed figures takes one draw call.
struct Figure {
  struct Vertex {
    Vec3 position;
    Pixel color;
  };

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  Rect bounds;

  static Figure Lit(std::span<const MeshPiece> pieces, const FigureView& view);

  /// A white silhouette; `axes` may flatten the pieces, as for a shadow.
  static Figure Silhouette(std::span<const MeshPiece> pieces, const glm::mat3& axes);
};

/// Flattens space onto the plane z = 0 along the direction of a light.
glm::mat3 PlanarShadow(Vec3 lightDirection);

}  // namespace engine
