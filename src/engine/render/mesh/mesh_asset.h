#pragma once

#include <memory>
#include <string>

#include "engine/render/mesh/mesh.h"

namespace engine {

struct Node;

/// A shared mesh from assets/meshes. docs/rendering.md describes the format.
class MeshAsset {
 public:
  /// No mesh. It tests false.
  MeshAsset() = default;

  /// assets/meshes/<name>.yaml. Throws a `DataError` when it is missing or broken.
  static MeshAsset Load(const std::string& name);
  /// A mesh's name, or a mesh written in place.
  static MeshAsset FromNode(const Node& node);

  explicit MeshAsset(Mesh built);

  explicit operator bool() const { return mesh != nullptr; }
  const Mesh* Get() const { return mesh.get(); }
  /// No vertex is farther from the origin.
  float Radius() const { return radius; }

 private:
  std::shared_ptr<const Mesh> mesh;
  float radius = 0;
};

}  // namespace engine
