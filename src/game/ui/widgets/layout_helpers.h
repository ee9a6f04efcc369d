#pragma once

#include "game/prelude.h"

namespace game {

/// Lays out the component's object and everything active below it now, instead of late in the frame.
void ForceLayout(const Component& component);

/// Sizes the cells of the grid on its object, once as it starts, so that so many columns and rows fill its
/// rectangle with the grid's padding and spacing.
class FixedColRowGridLayout : public Component {
  COMPONENT(FixedColRowGridLayout, Component)

 public:
  void Start() override;

 private:
  float col = 1, row = 1;
};

/// Sets its object's vertical position by whether the screen is narrow or wide, and again whenever that
/// changes.
class AspectRatioOffset : public Component {
  COMPONENT(AspectRatioOffset, Component)

 public:
  void OnEnable() override { Place(); }
  void LateUpdate() override;

  /// Of a screen `width` over `height` pixels.
  float OffsetFor(Vec2 screen) const;

 private:
  void Place();

  /// Width over height; a screen below it takes `smallerOffset`.
  float aspectRatioTreshold = 0.6f;
  float smallerOffset = -40;
  float largerOffset = -260;
  Vec2 placedFor{0, 0};
};

}  // namespace game
