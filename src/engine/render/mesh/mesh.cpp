/*
 * Looks up paints and merges coloured triangle meshes. Appending first maps the other mesh's
 * paints to places in this list, then copies its vertices with those places, then its indices,
 * shifted past the vertices already here.
 */
#include "engine/render/mesh/mesh.h"

#include <algorithm>

namespace engine {

uint32_t Mesh::PaintIndex(const MeshPaint& paint) {
  const auto index = static_cast<size_t>(std::ranges::find(paints, paint) - paints.begin());
  if (index == paints.size()) paints.push_back(paint);
  return static_cast<uint32_t>(index);
}

void Mesh::Append(const Mesh& other, const Mat4& placement) {
  std::vector<uint32_t> paintIndices;
  for (const MeshPaint& paint : other.paints) paintIndices.push_back(PaintIndex(paint));

  const auto first = static_cast<uint32_t>(vertices.size());
  // The inverse transpose keeps normals at right angles to their surface under uneven scale. A
  // placement with a zero scale has no inverse.
  const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(placement)));
  for (const MeshVertex& vertex : other.vertices) {
    vertices.push_back({Vec3(placement * Vec4(vertex.position, 1)),
                        glm::normalize(normalTransform * vertex.normal), vertex.shade,
                        paintIndices.at(vertex.paint)});
  }

  // A negative determinant means a mirror, which reverses the winding. Adding corners 0, 1, 2 as
  // 0, 2, 1 reverses it back.
  const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
  for (size_t i = 0; i < other.indices.size(); i += 3) {
    indices.insert(indices.end(), {first + other.indices[i], first + other.indices[i + (mirrored ? 2 : 1)],
                                   first + other.indices[i + (mirrored ? 1 : 2)]});
  }
}

float Mesh::Radius() const {
  float radius = 0;
  for (const MeshVertex& vertex : vertices) radius = std::max(radius, glm::length(vertex.position));
  return radius;
}

}  // namespace engine
