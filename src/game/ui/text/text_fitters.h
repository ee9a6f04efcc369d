#pragma once

#include "game/prelude.h"

namespace game {

/// Sizes the text on its object so that a line takes a given share of the object's height.
class TextMeshFontScaler : public Component {
  COMPONENT(TextMeshFontScaler, Component)

 public:
  void LateUpdate() override;

 private:
  float heightRatio = 1;
  Ref<Text> text;
  float scaledForHeight = -1;
};

/// Stretches its object, a line, across another and a little beyond it.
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
