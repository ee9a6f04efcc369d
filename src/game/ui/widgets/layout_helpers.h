#pragma once

#include "game/prelude.h"

namespace game {

/// Lays out the component's object and everything active below it now, instead of late in the frame.
void ForceLayout(const Component& component);

/// Sizes the cells of its grid, once, so that so many columns and rows fill the rectangle.
class FixedColRowGridLayout : public Component {
  COMPONENT(FixedColRowGridLayout, Component)

 public:
  void Start() override;

 private:
  float col = 1, row = 1;
};

/// Sets its object's vertical position by whether the screen is narrow or wide.
class AspectRatioOffset : public Component {
  COMPONENT(AspectRatioOffset, Component)

 public:
  void OnEnable() override { Update(); }
  void Update() override;

 private:
  /// Width over height; a screen below it takes `smallerOffset`.
  float aspectRatioTreshold = 0.6f;
  float smallerOffset = -40;
  float largerOffset = -260;
};

}  // namespace game
