/*
 * Generates the primitives and reworks finished meshes. Round shapes all become a profile for
 * Lathe, which stitches rings of vertices; boxes stitch grids and extrusions stitch walls between
 * two caps. Normals are chosen first, and AddTriangle derives the winding from them, so callers
 * need not order corners. Sharp edges come from giving the neighbouring faces separate vertices.
 */
#include "engine/render/mesh/shapes.h"

#include <numbers>
#include <numeric>
#include <utility>

namespace engine::Shapes {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
/// Faces whose normals agree more than this (about 50 degrees) are shaded as one surface.
constexpr float SMOOTH_COSINE = 0.64f;
// Compared with the squared length of a cross product, which is the square of twice the triangle's
// area.
constexpr float TINY_AREA = 1e-10f;

// New vertices refer to paint 0, so the one paint here must exist.
Mesh Blank() {
  return {.vertices = {}, .indices = {}, .paints = {MeshPaint{}}};
}

uint32_t AddVertex(Mesh& mesh, Vec3 position, Vec3 normal) {
  mesh.vertices.push_back({position, normal});
  return static_cast<uint32_t>(mesh.vertices.size() - 1);
}

/// Winds the triangle to agree with its vertices' normals, and leaves it out when it has no area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const auto& v = mesh.vertices;
  const Vec3 facing = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
  if (glm::dot(facing, facing) < TINY_AREA) return;
  if (glm::dot(facing, v[a].normal + v[b].normal + v[c].normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Joins two runs of `count` vertices with quads.
void Stitch(Mesh& mesh, uint32_t first, uint32_t second, uint32_t count, bool closed) {
  // Four vertices make three quads in an open run and four in a closed one, where the vertex after
  // 3 is 0.
  for (uint32_t i = 0; i < (closed ? count : count - 1); ++i) {
    const uint32_t next = (i + 1) % count;
    AddTriangle(mesh, first + i, first + next, second + next);
    AddTriangle(mesh, first + i, second + next, second + i);
  }
}

uint32_t AddRing(Mesh& mesh, Vec2 point, Vec2 normal, int sides) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (int i = 0; i < sides; ++i) {
    // The half step makes flat sides face the axes: four sides put their corners at 45, 135, 225
    // and 315 degrees.
    const float angle = 2 * PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
    const float x = std::sin(angle), z = std::cos(angle);
    AddVertex(mesh, {point.x * x, point.y, point.x * z}, {normal.x * x, normal.y, normal.x * z});
  }
  return first;
}

/// To the right of the way from `from` to `to`.
Vec2 EdgeNormal(Vec2 from, Vec2 to) {
  // Going up from (1, 0) to (1, 2) gives (1, 0), away from the axis. Equal points give zero, which
  // callers skip as an edge and Blend ignores as a neighbour.
  return from == to ? Vec2(0) : glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

// The test is symmetric, so two edges that meet smoothly work out the same normal at their common
// point.
Vec2 Blend(Vec2 own, Vec2 neighbour) {
  return glm::dot(own, neighbour) > SMOOTH_COSINE ? glm::normalize(own + neighbour) : own;
}

void AddQuarterCircle(std::vector<Vec2>& profile, float y, float radius, float startAngle, int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = startAngle + PI / 2 * static_cast<float>(i) / static_cast<float>(steps);
    // Rounding can make the cosine at a pole slightly negative, which would put the point across
    // the axis.
    const Vec2 point(std::max(0.f, radius * std::cos(angle)), y + radius * std::sin(angle));
    // Leaves out a point that repeats the last one, such as where the two halves of a sphere meet.
    // A radius of 0 adds at most one point.
    if (profile.empty() || glm::distance(profile.back(), point) > radius * 1e-3f) profile.push_back(point);
  }
}

float Cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

// The sum is twice the signed area: the square (0, 0), (1, 0), (1, 1), (0, 1) gives 2 and keeps
// its order, while a negative sum means clockwise.
std::vector<Vec2> CounterClockwise(std::span<const Vec2> outline) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  float area = 0;
  for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
  if (area < 0) std::ranges::reverse(points);
  return points;
}

// An ear is a corner that does not bend inwards and whose triangle holds no other remaining point,
// even on its border. Points are compared by position, so a duplicate of a corner does not block
// it. Straight corners pass too, and AddTriangle then drops their flat triangle.
bool IsEar(std::span<const Vec2> points, std::span<const uint32_t> remaining, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, c - b) >= 0 && std::ranges::none_of(remaining, [&](uint32_t index) {
           const Vec2 p = points[index];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

/// Fills a counter-clockwise polygon by clipping its ears.
void AddCap(Mesh& mesh, std::span<const Vec2> points, float z) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (Vec2 point : points) AddVertex(mesh, {point, z}, {0, 0, z < 0 ? -1 : 1});
  std::vector<uint32_t> remaining(points.size());
  std::iota(remaining.begin(), remaining.end(), 0);
  // Clipping an ear changes its neighbours, so the search starts again. It ends below three
  // points, or after a full round without an ear, which leaves the rest unfilled. Five points in
  // convex position give three triangles.
  for (size_t i = 0; remaining.size() >= 3 && i < remaining.size();) {
    const size_t count = remaining.size();
    const uint32_t a = remaining[(i + count - 1) % count], b = remaining[i], c = remaining[(i + 1) % count];
    if (IsEar(points, remaining, points[a], points[b], points[c])) {
      AddTriangle(mesh, first + a, first + b, first + c);
      std::erase(remaining, b);
      i = 0;
    } else {
      ++i;
    }
  }
}

/// A direction, each coordinate within -1..1, that depends only on its arguments.
Vec3 Scramble(Vec3 position, int seed) {
  // Rounding to 1/64 of a unit gives vertices at one place the same direction, even when they are
  // separate for their normals.
  const glm::uvec3 cell(glm::ivec3(glm::round(position * 64.f)));
  uint32_t hash = cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u ^ static_cast<uint32_t>(seed);
  Vec3 direction;
  for (int axis = 0; axis < 3; ++axis) {
    hash = (hash ^ (hash >> 15)) * 2246822519u + 374761393u;
    // The upper 16 bits run from 0 to 65535, so 49152 becomes 0.5 and the result stays just below
    // 1.
    direction[axis] = static_cast<float>(hash >> 16) / 32768 - 1;
  }
  return direction;
}

}  // namespace

Mesh Box(Vec3 size, float radius) {
  const Vec3 half = size * 0.5f;
  // The radius is cut to the smallest half side, so that the core cannot turn inside out.
  const Vec3 core = half - std::min({radius, half.x, half.y, half.z});
  const uint32_t lines = radius > 0 ? 4 : 2;
  // Gives the grid lines across a face. A side of 2 with a radius of 0.25 has them at -1, -0.75,
  // 0.75 and 1; without rounding there are just -1 and 1.
  const auto stop = [&](int axis, uint32_t line) {
    return (line < lines / 2 ? -1.f : 1.f) * (line == 0 || line == lines - 1 ? half[axis] : core[axis]);
  };

  Mesh mesh = Blank();
  for (int face = 0; face < 6; ++face) {
    const int axis = face / 2, u = (axis + 1) % 3, v = (axis + 2) % 3;
    Vec3 outwards(0);
    outwards[axis] = face % 2 == 0 ? -1 : 1;
    for (uint32_t row = 0; row < lines; ++row) {
      const auto first = static_cast<uint32_t>(mesh.vertices.size());
      for (uint32_t column = 0; column < lines; ++column) {
        Vec3 point = outwards * half;
        point[u] = stop(u, column);
        point[v] = stop(v, row);
        // The core's nearest point is the centre of the rounding. Pushing out from it by the
        // radius bends the outer grid lines onto the edge, where the neighbouring face's lines end
        // as well.
        const Vec3 nearest = glm::clamp(point, -core, core);
        const Vec3 normal = radius > 0 ? glm::normalize(point - nearest) : outwards;
        AddVertex(mesh, nearest + normal * (half.x - core.x), normal);
      }
      if (row > 0) Stitch(mesh, first - lines, first, lines, false);
    }
  }
  return mesh;
}

Mesh Lathe(std::span<const Vec2> profile, int sides) {
  Mesh mesh = Blank();
  uint32_t upper = 0;
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 normal = EdgeNormal(profile[i], profile[i + 1]);
    if (normal == Vec2(0)) continue;
    const Vec2 before = i > 0 ? EdgeNormal(profile[i - 1], profile[i]) : Vec2(0);
    const Vec2 after = i + 2 < profile.size() ? EdgeNormal(profile[i + 1], profile[i + 2]) : Vec2(0);
    // On a smooth joint the previous edge's upper ring already has the blended normal and is used
    // again. Otherwise a second ring at the same place makes a crease, as between a cylinder's
    // side and its cap, where the product is 0. The first edge has no neighbour before it, so it
    // always adds its own ring.
    const bool continues = glm::dot(normal, before) > SMOOTH_COSINE;
    const uint32_t lower = continues ? upper : AddRing(mesh, profile[i], normal, sides);
    upper = AddRing(mesh, profile[i + 1], Blend(normal, after), sides);
    Stitch(mesh, lower, upper, static_cast<uint32_t>(sides), true);
  }
  return mesh;
}

Mesh Sphere(float radius, int sides) {
  return Capsule(radius, radius, 0, sides);
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, int sides) {
  // Starting and ending on the axis closes the ends. Rings there shrink to a point, and
  // AddTriangle drops their flat triangles. A top radius of 0 leaves a last edge without length,
  // which Lathe skips.
  const Vec2 profile[] = {{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}};
  return Lathe(profile, sides);
}

Mesh Capsule(float bottomRadius, float topRadius, float height, int sides) {
  // Twelve sides give three steps to a quarter circle.
  const int steps = std::max(2, sides / 4);
  std::vector<Vec2> profile;
  AddQuarterCircle(profile, 0, bottomRadius, -PI / 2, steps);
  // The height lies between the two centres: radii of 1 and 0.5 with a height of 3 reach from y =
  // -1 to 3.5.
  AddQuarterCircle(profile, height, topRadius, 0, steps);
  return Lathe(profile, sides);
}

Mesh Extrusion(std::span<const Vec2> outline, float depth) {
  // EdgeNormal points right of the way, which is outwards only when the outline runs
  // counter-clockwise.
  const std::vector<Vec2> points = CounterClockwise(outline);
  const auto at = [&](size_t index) { return points[index % points.size()]; };
  const float z = depth / 2;
  Mesh mesh = Blank();
  AddCap(mesh, points, -z);
  AddCap(mesh, points, z);
  for (size_t i = 0; i < points.size(); ++i) {
    // Round i builds the wall from point i + 1 to i + 2, so the edge before it starts at i and no
    // index goes below 0.
    const Vec2 normal = EdgeNormal(at(i + 1), at(i + 2));
    if (normal == Vec2(0)) continue;
    const Vec3 start(Blend(normal, EdgeNormal(at(i), at(i + 1))), 0);
    const Vec3 end(Blend(normal, EdgeNormal(at(i + 2), at(i + 3))), 0);
    const uint32_t first = AddVertex(mesh, {at(i + 1), -z}, start);
    AddVertex(mesh, {at(i + 1), z}, start);
    AddVertex(mesh, {at(i + 2), -z}, end);
    AddVertex(mesh, {at(i + 2), z}, end);
    Stitch(mesh, first, first + 2, 2, false);
  }
  return mesh;
}

void Roughen(Mesh& mesh, float amount, int seed) {
  // The normals stay as they were; Facet replaces them when it runs afterwards.
  for (MeshVertex& vertex : mesh.vertices) vertex.position += Scramble(vertex.position, seed) * amount;
}

void Facet(Mesh& mesh) {
  const std::vector<MeshVertex> shared = std::exchange(mesh.vertices, {});
  const std::vector<uint32_t> indices = std::exchange(mesh.indices, {});
  for (size_t i = 0; i < indices.size(); i += 3) {
    const MeshVertex corners[] = {shared[indices[i]], shared[indices[i + 1]], shared[indices[i + 2]]};
    const Vec3 facing =
        glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
    // A triangle without area has no direction for a normal, so it is left out along with its
    // corners.
    if (glm::dot(facing, facing) < TINY_AREA) continue;
    for (MeshVertex corner : corners) {
      corner.normal = glm::normalize(facing);
      mesh.indices.push_back(static_cast<uint32_t>(mesh.vertices.size()));
      mesh.vertices.push_back(corner);
    }
  }
}

}  // namespace engine::Shapes
