#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Colours by slot name. They replace the colours that a mesh was authored with.
using Palette = std::map<std::string, Color>;

/// How a part of a mesh answers the light.
struct MeshPaint {
  /// The palette entry that replaces `color`, if any.
  std::string slot;
  Color color;
  /// Strength of the highlight, 0..1.
  float gloss = 0;
  /// 1 shows the colour as it is, whatever the light.
  float glow = 0;

  bool operator==(const MeshPaint&) const = default;
};

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  /// Multiplies the paint's colour.
  float shade = 1;
  uint32_t paint = 0;
};

/// Coloured triangles. `cross(b - a, c - a)` of each points outwards.
struct Mesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshPaint> paints;
  /// Tells loaded meshes apart, for those who keep pictures of them.
  size_t id = 0;

  /// The place of `paint` in `paints`, which gains it if need be.
  uint32_t PaintIndex(const MeshPaint& paint);

  /// Adds a copy of `other`. A mirroring `placement` keeps its triangles facing outwards.
  void Append(const Mesh& other, const Mat4& placement = Mat4(1));

  /// The distance of the farthest vertex from the origin.
  float Radius() const;
};

}  // namespace engine
