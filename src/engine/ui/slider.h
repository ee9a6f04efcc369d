#pragma once

#include "engine/ui/control.h"

namespace engine {

/// A progress bar that fills from the left; once made `interactable`, a slider.
class Slider : public Control, public DragHandler {
  COMPONENT(Slider, Control)

 public:
  Slider();

  /// Holds the value to the range, and raises the event if it changes.
  void SetValue(float newValue);
  /// The value's place in the range, 0..1.
  float Fraction() const { return InverseLerp(minValue, maxValue, value); }

  bool TakesPressAt(Vec2) const override { return interactable; }
  bool DragsAlong(int axis) const override { return interactable && axis == 0; }
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  void LateUpdate() override;

  /// Writing it directly tells nobody.
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  /// Stretched over that share of its parent's width.
  Ref<Object> fill;
  /// Kept at the end of the fill.
  Ref<Object> handle;
  ControlEvent<float> onValueChanged;

 private:
  void ShowFill();
};

}  // namespace engine
