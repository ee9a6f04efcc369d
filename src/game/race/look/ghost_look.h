#pragma once

#include "game/prelude.h"

namespace engine {
class MeshGroup;
class TrailRenderer;
}  // namespace engine

namespace game {

/// The opponent's translucent figure, its trail and the puff in which it leaves at the finish.
class GhostLook : public Component {
  COMPONENT(GhostLook, Component)

 public:
  void SetOpacity(float opacity);
  void ClearTrail();
  void AddTrailPoint(Vec3 point);
  void Vanish();

 private:
  Ref<MeshGroup> figure;
  Ref<TrailRenderer> trail;
  Ref<ParticleSystem> particleObj;
  /// Even at an opacity of 1 a ghost is only this solid.
  float fullOpacity = 1;
};

}  // namespace game
