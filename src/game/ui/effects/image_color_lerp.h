#pragma once

#include "engine/animation/curve.h"
#include "game/prelude.h"
#include "game/ui/effects/timed_lerp.h"

namespace game {

/// Changes the colour of its object's image, or else of its text and that text's outline.
class ImageColorLerp : public TimedLerp {
  COMPONENT(ImageColorLerp, TimedLerp)

 public:
  void Start() override { Apply(0); }
  void OnDisable() override;

 private:
  void Apply(float progress) override;
  void SwapEnds() override { std::swap(startColor, endColor); }
  void OnPassEnded() override;
  void ResetColor();

  /// The colour itself and then, optionally, the outline's.
  std::vector<Color> startColor{WHITE}, endColor{WHITE};
  /// For an image and an outline; a text changes evenly.
  Curve colorLerpCurve;
  bool resetColorAfterAnimation = false;
  Ref<Image> img;
  Ref<Text> txt;
};

}  // namespace game
