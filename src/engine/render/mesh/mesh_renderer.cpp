/*
 * Draws meshes in the world, singly or joined into figures. A renderer enters the world by itself
 * unless its object or an ancestor has a `MeshOwner`, which gathers it through Collect instead.
 * Both Draw methods split the world matrix into a position and a shape without translation, and
 * give the canvas pieces relative to that position.
 */
#include "engine/render/mesh/mesh_renderer.h"

#include "engine/render/world/world_canvas.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

/// A shadow reaches at most this many times as far as what casts it.
constexpr float SHADOW_REACH = 2;

bool IsPartOfFigure(const Object& object) {
  return object.TryGet<MeshOwner>() || (object.Parent() && IsPartOfFigure(*object.Parent()));
}

// A disabled renderer still has its children visited, while an absent child takes its whole branch
// with it. A renderer's own palette is not handed down to its children.
void CollectInto(std::vector<MeshPiece>& pieces, const Object& object, const Mat4& placement,
                 const Palette* shared) {
  if (const auto* renderer = object.TryGet<MeshRenderer>();
      renderer && renderer->IsEnabled() && renderer->mesh) {
    pieces.push_back({renderer->mesh.Get(), placement,
                      renderer->palette.empty() ? shared : &renderer->palette, renderer->color});
  }
  for (const auto& child : object.ChildSpan()) {
    if (child->IsPresent()) CollectInto(pieces, *child, placement * child->LocalMatrix({}), shared);
  }
}

}  // namespace

DESCRIBE(MeshRenderer) {
  FIELDS(mesh, palette, color, order, castsShadow);
}

DESCRIBE(MeshGroup) {
  FIELDS(palette, color, castsShadow, reach);
}

void MeshRenderer::OnEnable() {
  if (!IsPartOfFigure(Owner())) EnterWorld();
}

void MeshRenderer::Draw(WorldCanvas& canvas) {
  if (!mesh || color.a <= 0) return;
  const Mat4 matrix = Owner().WorldMatrix();
  const Vec3 position = matrix[3];
  const glm::mat3 shape(matrix);
  // The longest transformed axis stands for the growth: a scale of (1, 3, 2) gives 3, so a mesh of
  // radius 2 is looked for within 2 * 3 * 2 = 12 units.
  const float size = std::max({glm::length(shape[0]), glm::length(shape[1]), glm::length(shape[2])});
  // The first picture is taken even out of view, so that it does not hold up a later frame.
  if (lastShape && !canvas.View().Sees(position, mesh.Radius() * size * SHADOW_REACH)) return;

  const MeshPiece piece{mesh.Get(), ShapeOf(matrix), &palette};
  // Stores the new shape and compares it with the last one. A first draw compares with itself and
  // counts as still. Position is no part of the shape, so a mesh that slides without turning or
  // scaling stays on this path too.
  if (std::exchange(lastShape, shape).value_or(shape) == shape) {
    canvas.AddStill(canvas.FindStill(piece, castsShadow), position, 1, color, order);
    return;
  }
  canvas.AddMoving({&piece, 1}, position, color, order);
  if (castsShadow) canvas.AddMovingShadow({&piece, 1}, position, color.a);
}

std::vector<MeshPiece> MeshRenderer::Collect(const Object& root, const Mat4& placement,
                                             const Palette* shared) {
  std::vector<MeshPiece> pieces;
  CollectInto(pieces, root, placement, shared);
  return pieces;
}

void MeshGroup::Draw(WorldCanvas& canvas) {
  const Mat4 matrix = Owner().WorldMatrix();
  const Vec3 position = matrix[3];
  if (color.a <= 0 || !canvas.View().Sees(position, reach)) return;
  // Only the group's own translation is dropped; the children keep their offsets from it.
  const std::vector<MeshPiece> pieces = MeshRenderer::Collect(Owner(), ShapeOf(matrix), &palette);
  canvas.AddMoving(pieces, position, color, order);
  if (castsShadow) canvas.AddMovingShadow(pieces, position, color.a);
}

}  // namespace engine
