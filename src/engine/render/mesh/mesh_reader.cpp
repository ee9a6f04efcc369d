/*
 * Builds a mesh from a tree of authored parts. For a part, Build reads the fields, gets a shape
 * from a named mesh, child parts or a primitive, changes its surface, and lets Arrange place,
 * mirror and repeat it. Children go through the same steps first and are appended in their
 * parent's space, so a parent's changes act on the finished children. Colour slots pass from
 * parent to child.
 */
#include "engine/render/mesh/mesh_reader.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/read.h"
#include "engine/render/mesh/mesh_asset.h"
#include "engine/render/mesh/shapes.h"

namespace engine {
namespace {

constexpr int MIN_SIDES = 3, MAX_SIDES = 64;
/// Stands a mesh that was authored with y up on the world's ground.
const Quat ONTO_GROUND = FromEuler({-90, 0, 0});

/// Faces that rise less steeply than `slope` degrees take another colour, as snow lies on a rock.
struct Top {
  Node color;
  float slope = 30;
  RECORD(color, slope)
};

// A copy is moved and turned relative to the one before it. The count includes the first, so 0
// gives an empty mesh.
struct Repeat {
  int count = 1;
  Vec3 offset{0};
  Quat rotation{1, 0, 0, 0};
  RECORD(count, offset, rotation)
};

// One source of shape takes effect: `mesh` comes before `parts`, and the primitives follow in the
// order that Primitive tests them.
struct Part {
  std::optional<Vec3> box;
  std::optional<float> sphere, cone;
  std::optional<Vec2> capsule, cylinder;
  std::vector<Vec2> lathe, extrusion;
  MeshAsset mesh;
  std::vector<Node> parts;

  float round = 0, height = 1, depth = 1;
  int sides = 12;
  // With `to`, the shape's y axis points from `from` to `to`, and their distance replaces
  // `height`. `from` by itself just shifts the shape.
  std::optional<Vec3> from, to;

  Palette colors;
  Node color;
  float gloss = 0, glow = 0;
  std::optional<Vec2> shade;
  std::optional<Top> top;
  bool flat = false;
  float rough = 0;
  int seed = 0;

  Vec3 at{0}, scale{1};
  Quat rotation{1, 0, 0, 0};
  bool mirror = false, onGround = false;
  Repeat repeat;

  RECORD(box, sphere, cone, capsule, cylinder, lathe, extrusion, mesh, parts, round, height, depth, sides,
         from, to, colors, color, gloss, glow, shade, top, flat, rough, seed, at, scale, rotation, mirror,
         onGround, repeat)
};

/// `color` is a slot of `colors` or a colour of its own.
MeshPaint PaintOf(const Node& color, const Part& part) {
  // A slot keeps its name beside its present colour, so that a palette can still replace it.
  // Without a colour the paint keeps its default one.
  MeshPaint paint{.gloss = part.gloss, .glow = part.glow};
  if (color.IsScalar() && part.colors.contains(color.text)) {
    paint.slot = color.text;
    paint.color = part.colors.at(color.text);
  } else if (!color.IsNull()) {
    Read(color, paint.color);
  }
  return paint;
}

Mesh Primitive(const Part& part, const Node& place) {
  if (part.sides < MIN_SIDES || part.sides > MAX_SIDES) place.At("sides").Fail("expected 3 to 64 sides");
  // From (0, 1, 0) to (0, 4, 0) the height is 3, whatever `height` says.
  const float height = part.to ? glm::distance(part.from.value_or(Vec3(0)), *part.to) : part.height;
  if (part.box) return Shapes::Box(*part.box, part.round);
  if (part.sphere) return Shapes::Sphere(*part.sphere, part.sides);
  if (part.cone) return Shapes::Cylinder(*part.cone, 0, height, part.sides);
  if (part.capsule) return Shapes::Capsule(part.capsule->x, part.capsule->y, height, part.sides);
  if (part.cylinder) return Shapes::Cylinder(part.cylinder->x, part.cylinder->y, height, part.sides);
  if (part.lathe.size() >= 2) return Shapes::Lathe(part.lathe, part.sides);
  if (part.extrusion.size() >= 3) return Shapes::Extrusion(part.extrusion, part.depth);
  place.Fail("expected a box, sphere, cone, capsule, cylinder, lathe, extrusion, mesh or parts");
}

Mesh Build(const Node& node, const Palette& inherited);

Mesh ShapeOf(const Part& part, const Node& place) {
  if (part.mesh) return *part.mesh.Get();
  Mesh mesh;
  for (const Node& child : part.parts) mesh.Append(Build(child, part.colors));
  if (part.parts.empty()) {
    mesh = Primitive(part, place);
    // All vertices of a fresh primitive refer to paint 0, so replacing the list colours the whole
    // shape.
    mesh.paints = {PaintOf(part.color, part)};
  }
  return mesh;
}

void ShadeByHeight(Mesh& mesh, Vec2 shade) {
  if (mesh.vertices.empty()) return;
  const auto [lowest, highest] =
      std::ranges::minmax(mesh.vertices, {}, [](const auto& v) { return v.position.y; });
  // With a shade of (0.5, 1) and heights from 0 to 4, a vertex at y = 1 is multiplied by 0.625.
  for (MeshVertex& vertex : mesh.vertices) {
    vertex.shade *=
        Lerp(shade.x, shade.y, InverseLerp(lowest.position.y, highest.position.y, vertex.position.y));
  }
}

void PaintTop(Mesh& mesh, const MeshPaint& paint, float slope) {
  const uint32_t index = mesh.PaintIndex(paint);
  for (MeshVertex& vertex : mesh.vertices) {
    // The y of a unit normal is the cosine of its tilt. At a slope of 30 the limit is about 0.87:
    // a tilt of 20 degrees (0.94) is painted, one of 45 (0.71) is not.
    if (vertex.normal.y < std::cos(glm::radians(slope))) continue;
    vertex.paint = index;
    vertex.shade = 1;
  }
}

Mat4 Moved(Vec3 offset, Quat rotation) {
  return glm::translate(Mat4(1), offset) * glm::mat4_cast(rotation);
}

Mat4 PlacementOf(const Part& part) {
  const Vec3 from = part.from.value_or(Vec3(0));
  // Equal points give no direction to normalize, so the shape then stays upright.
  const bool aimed = part.to && *part.to != from;
  const Quat aim = aimed ? Quat(Vec3(0, 1, 0), glm::normalize(*part.to - from)) : Quat(1, 0, 0, 0);
  // Read from the right: aim, shift to `from`, scale, turn, shift to `at`. The scale therefore
  // also stretches the way between `from` and `to`.
  return glm::scale(Moved(part.at, part.rotation), part.scale) * Moved(from, aim);
}

/// The shape in its place, with its repeats and its mirror image.
Mesh Arrange(const Mesh& shape, const Part& part) {
  const Mat4 frame = part.onGround ? glm::mat4_cast(ONTO_GROUND) : Mat4(1);
  Mesh mesh;
  Mat4 placement = PlacementOf(part);
  for (int copy = 0; copy < part.repeat.count; ++copy) {
    mesh.Append(shape, frame * placement);
    // The mirror acts after the placement, across the plane x = 0 of the surrounding space, so a
    // part at x = 3 gets its twin at x = -3.
    if (part.mirror) mesh.Append(shape, glm::scale(frame, {-1, 1, 1}) * placement);
    // Multiplying on the left adds the step to the previous copy's place: an offset of (2, 0, 0)
    // puts three copies 0, 2 and 4 along. A rotation turns about the surrounding origin, not the
    // copy's own.
    placement = Moved(part.repeat.offset, part.repeat.rotation) * placement;
  }
  return mesh;
}

Mesh Build(const Node& node, const Palette& inherited) {
  auto part = ReadAs<Part>(node);
  // A zero on one axis would leave Append with a matrix that it cannot invert.
  if (part.scale.x * part.scale.y * part.scale.z == 0) node.At("scale").Fail("a scale cannot be 0");
  // Inserting skips names already present, so a part's own colour wins over an inherited one.
  part.colors.insert(inherited.begin(), inherited.end());

  Mesh shape = ShapeOf(part, node);
  // The order matters: facets take their normals from the roughened corners, and the top is chosen
  // by the final normals and resets the shade there. Heights and slopes are measured before the
  // part is turned into place.
  if (part.rough > 0) Shapes::Roughen(shape, part.rough, part.seed);
  if (part.flat) Shapes::Facet(shape);
  if (part.shade) ShadeByHeight(shape, *part.shade);
  if (part.top) PaintTop(shape, PaintOf(part.top->color, part), part.top->slope);
  return Arrange(shape, part);
}

}  // namespace

Mesh ReadMesh(const Node& part) {
  return Build(part, {});
}

}  // namespace engine
