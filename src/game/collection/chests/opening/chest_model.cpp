/*
 * Dresses the 3D chest for a tier: the first entry of looks with that tier supplies the view's
 * palette and the meshes of both ornaments.
 */
#include "game/collection/chests/opening/chest_model.h"

#include "engine/render/mesh/mesh_view.h"
#include "engine/scene/describe.h"

namespace game {

DESCRIBE(ChestModel) {
  FIELDS(looks, view, TopRank, BottomRank);
}

void ChestModel::SetChestGraphics(int tier) {
  const auto look = std::ranges::find(looks, tier, &ChestLook::tier);
  if (look == looks.end()) return Log::Error("Chest info (tier {}) not found!", tier);
  view->palette = look->tierMaterial;
  TopRank->mesh = look->TopRankMesh;
  BottomRank->mesh = look->BottomRankMesh;
}

}  // namespace game
