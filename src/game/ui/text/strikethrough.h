#pragma once

#include "game/prelude.h"

namespace game {

/// Stretches its object, a line, across another and a little beyond it: the stroke through an old price.
class Strikethrough : public Component {
  COMPONENT(Strikethrough, Component)

 public:
  void LateUpdate() override;

 private:
  Ref<Object> other;
  /// The share of the other's width that is added on each side.
  float overflow = 0.1f;
};

}  // namespace game
