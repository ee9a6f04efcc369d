#pragma once

#include "engine/render/mesh/figure.h"
#include "engine/render/world/world_view.h"
#include "engine/scene/component.h"

namespace engine {

/// The air that the world is seen through.
struct Atmosphere {
  Light light;
  Color shadow{0.16f, 0.27f, 0.55f, 0.25f};
  /// Veils the top of the screen, which is the farthest part of the ground.
  Color fog = CLEAR;
  /// The share of the screen's height over which the fog thins out.
  float fogDepth = 0.25f;

  RECORD(light, shadow, fog, fogDepth)
};

/// Shows the world round its object, whose rotation it ignores. The camera enabled last is the one that
/// draws.
class Camera : public Component {
  COMPONENT(Camera, Component)

 public:
  /// Half the height of the view, in world units.
  float orthographicSize = 5;
  /// Degrees from looking straight down on the x-y plane towards looking along +y.
  float tilt = 0;
  /// Where on the screen the object is, as fractions from the bottom left.
  Vec2 focus{0.5f, 0.5f};
  /// Painted under everything; leave it clear when the ground covers the screen.
  Color clearColor = CLEAR;
  Atmosphere atmosphere;

  static Ref<Camera> Current();

  void OnEnable() override;
  void OnDisable() override;

  WorldView View() const;

  /// Where a point is seen, as fractions of the screen from its bottom left.
  Vec2 WorldToViewport(Vec3 point) const;
};

}  // namespace engine
