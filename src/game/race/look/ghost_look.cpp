/*
 * Passes a few requests on to the figure, the trail and the puff; after the last one the figure is
 * gone and the trail disabled while the puff plays.
 */
#include "game/race/look/ghost_look.h"

#include "engine/render/mesh/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/world/trail_renderer.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(GhostLook) {
  FIELDS(figure, trail, particleObj, fullOpacity);
}

void GhostLook::SetOpacity(float opacity) {
  // The caller's opacity is a share of `fullOpacity`: 0.5 with 0.6 gives an alpha of 0.3.
  figure->color.a = opacity * fullOpacity;
}

void GhostLook::ClearTrail() {
  trail->Clear();
}

void GhostLook::AddTrailPoint(Vec3 point) {
  trail->AddPosition(point);
}

void GhostLook::Vanish() {
  trail->SetEnabled(false);
  figure->SetActive(false);
  particleObj->Play();
}

}  // namespace game
