/*
 * Adds a moving shadow of the object's collected meshes to the canvas on each draw, unless it is
 * hidden or the object is not present.
 */
#include "game/race/look/plane_shadows.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/world/world_canvas.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(PlaneShadows) {
  FIELDS(objToProjectRenderer, plane, startsVisible, strength);
}

void PlaneShadows::Draw(WorldCanvas& canvas) {
  if (!IsVisible() || !objToProjectRenderer->IsPresent()) return;
  const Mat4 matrix = objToProjectRenderer->WorldMatrix();
  const Vec3 shift = Owner().WorldPosition() - plane->WorldPosition();
  // The fourth column of the world matrix is the object's position.
  canvas.AddMovingShadow(MeshRenderer::Collect(*objToProjectRenderer, ShapeOf(matrix)),
                         Vec3(matrix[3]) + shift, strength);
}

}  // namespace game
