#pragma once

#include "game/prelude.h"

namespace engine {
class GroundRenderer;
}

namespace game {

/// Carries the weather's layers along with the skier, and drifts the fog against the skier's movement.
class WeatherEffector : public Component {
  COMPONENT(WeatherEffector, Component)

 public:
  bool isSnowOn = false, isFogOn = false;

  void Start() override;
  void LateUpdate() override;

 private:
  Ref<Object> SnowGO, FogGO;
  /// In repeats of the fog's picture: for each second, and for each unit that the skier moves.
  Vec2 scrollSpeed{0};
  float cameraSpeedMultiplier = 0;
};

/// Keeps the source of the snowfall ahead of the skier and above the slope.
class SnowWeather : public Component {
  COMPONENT(SnowWeather, Component)

 public:
  void Update() override;
};

/// Keeps a veil over the skier and scrolls it with time alone.
class FogMovement : public Component {
  COMPONENT(FogMovement, Component)

 public:
  void LateUpdate() override;

 private:
  Ref<GroundRenderer> material;
  /// Repeats of the picture a second.
  float scrollX = 0, scrollY = 0;
};

/// Gives its `GroundRenderer` one sheet, centred on the object.
class Veil : public Component {
  COMPONENT(Veil, Component)

 public:
  void Awake() override;

 private:
  Ref<GroundRenderer> sheet;
  Vec2 size{1};
  /// World units to one repeat of the picture.
  float repeat = 1;
  Color top, bottom;
};

}  // namespace game
