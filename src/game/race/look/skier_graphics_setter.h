#pragma once

#include "game/prelude.h"

namespace engine {
class MeshGroup;
}

namespace game {

struct SkierInfo;

/// Dresses the figure in a skier's suit, helmet and equipment.
class SkierGraphicsSetter : public Component {
  COMPONENT(SkierGraphicsSetter, Component)

 public:
  void SetSkierGraphics(const SkierInfo& skier);

 private:
  Ref<MeshGroup> figure;
};

}  // namespace game
