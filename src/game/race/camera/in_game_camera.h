#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"

namespace engine {
class Camera;
}

namespace game {

class Skier;

/// Zooms out with the skier's speed, and slows time for big jumps and for a lifted finger. Each effect stops
/// the one before it, and none touches the time scale during a pause.
class InGameCamera : public Component {
  COMPONENT(InGameCamera, Component)

 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void StartSlowMotion();
  void OnNoInput(bool zoomOut);
  void ResetEffects();
  Routine JumpSlowMotion();
  Routine ZoomEffect(bool noInput);
  Routine SlowMotionEffect(bool noInput);
  /// Like `TweenUnscaled`, but it holds while the race is paused.
  Routine Blend(float realSeconds, std::function<void(float)> apply);

  Ref<Skier> skier;
  Ref<Camera> skierCamera;
  /// From real seconds since the jump to the share of speed taken away, which must stay below 1.
  Curve jumpSlowMoCurve;
  Curve movementZoomCurve, slowMotionCurve, inputZoomCurve;
  /// The time scale for a lifted finger.
  float slowMotionPower = 0.3f;
  /// Real seconds.
  float slowMotionDuration = 0.4f, zoomDuration = 0.5f;
  /// The camera's size for a lifted finger.
  float zoomOutDistance = 26;
  float minOrthographicSize = 16, maxOrthographicSize = 21;
  /// Seconds that the speed zoom takes over its whole range.
  float scaleTime = 2;

  float currentSize = 0, targetSize = 0;
  /// The top speeds of the slowest and the fastest card.
  float overallMinSpeed = 0, overallMaxSpeed = 0;
  /// An effect owns the camera's size.
  bool isZooming = false;
};

}  // namespace game
