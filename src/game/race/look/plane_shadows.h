#pragma once

#include "engine/render/world/world_drawable.h"
#include "game/prelude.h"

namespace game {

/// The shadow that the meshes below an object cast on the snow, shifted by this object's distance from
/// `plane`.
class PlaneShadows : public WorldComponent {
  COMPONENT(PlaneShadows, WorldComponent)

 public:
  void SetVisible(bool value) { visible = value; }
  bool IsVisible() const { return visible.value_or(startsVisible); }

  void Draw(WorldCanvas& canvas) override;

 private:
  Ref<Object> objToProjectRenderer;
  Ref<Object> plane;
  bool startsVisible = true;
  /// Multiplies the darkness that the camera gives all shadows.
  float strength = 1;
  std::optional<bool> visible;
};

}  // namespace game
