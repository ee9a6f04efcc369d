#pragma once

#include "game/prelude.h"

namespace game {

/// Sizes the text on its object so that a capital letter takes a given share of the object's height, and
/// again whenever that height changes. The text no longer shrinks to fit.
class TextMeshFontScaler : public Component {
  COMPONENT(TextMeshFontScaler, Component)

 public:
  void LateUpdate() override;

 private:
  float heightRatio = 1;
  Ref<Text> text;
  float scaledForHeight = -1;
};

}  // namespace game
