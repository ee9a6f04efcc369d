#pragma once

#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

/// A place that the gate pointer leads to.
class TrackableObject : public Component {
  COMPONENT(TrackableObject, Component)

 public:
  /// Aims between the object's first two children, if it has them, and not at the object itself.
  bool pointBetweenTwoObjects = true;
  float insidePosition = 0.5f;
  Vec3 positionOffset;

  Vec3 CalculatePosition() const;
};

/// An arrow that circles its parent and points at the next target until that is well in view.
class GateTracker : public Component {
  COMPONENT(GateTracker, Component)

 public:
  void Start() override;
  void Update() override;

 private:
  struct Target {
    Vec3 position;
    /// With the target's offset.
    Vec3 aim;
  };

  void CollectTargets();
  void PointAt(Vec3 aim);
  void Advance();
  bool IsVisible(const Target& target) const;
  Vec3 Reference() const { return Owner().Parent()->WorldPosition(); }

  Ref<Object> trackerImage;
  Ref<Camera> sceneCamera;

  /// From the top of the slope down.
  std::vector<Target> targets;
  size_t index = 0;
  /// The arrow's nearest place.
  Vec3 trackerPosition;
  /// How far away the current target was when it became current.
  float targetDistance = 0;
};

}  // namespace game
