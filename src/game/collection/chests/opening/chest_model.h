#pragma once

#include "engine/render/mesh/mesh_renderer.h"
#include "game/prelude.h"

namespace engine {
class MeshView;
}

namespace game {

/// What sets one tier's 3D chest apart.
struct ChestLook {
  int tier = 0;
  Palette tierMaterial;
  MeshAsset TopRankMesh, BottomRankMesh;
  RECORD(tier, tierMaterial, TopRankMesh, BottomRankMesh)
};

/// The 3D chest.
class ChestModel : public Component {
  COMPONENT(ChestModel, Component)

 public:
  /// An unknown tier is logged and leaves the look as it is.
  void SetChestGraphics(int tier);

 private:
  std::vector<ChestLook> looks;
  Ref<MeshView> view;
  /// The ornaments of the lid and of the body.
  Ref<MeshRenderer> TopRank, BottomRank;
};

}  // namespace game
