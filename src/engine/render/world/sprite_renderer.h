#pragma once

#include "engine/render/sprite.h"
#include "engine/render/world/world_drawable.h"

namespace engine {

/// A picture in the world: a decal in its object's x-y plane, or a billboard that faces the camera.
class SpriteRenderer : public WorldComponent {
  COMPONENT(SpriteRenderer, WorldComponent)

 public:
  /// With none, a rectangle of plain colour.
  Sprite sprite;
  /// In world units.
  Vec2 size{1, 1};
  Color color;
  bool billboard = false;
  bool additive = false;

  void Draw(WorldCanvas& canvas) override;
};

}  // namespace engine
