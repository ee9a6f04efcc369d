#pragma once

#include "engine/ui/control.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Lets only one of the toggles below its object be on.
class ToggleGroup : public Component {
  COMPONENT(ToggleGroup, Component)

 public:
  /// Whether tapping the toggle that is on switches it off.
  bool allowSwitchOff = false;
};

class Toggle : public Control {
  COMPONENT(Toggle, Control)

 public:
  /// Switches the rest of the group off, and raises the event of each toggle that changes.
  void SetIsOn(bool value);

  void OnClick(const PointerEvent&) override;
  void LateUpdate() override;

  ControlEvent<bool> onValueChanged;
  /// Writing it directly tells nobody.
  bool isOn = false;
  /// Active in that state only.
  Ref<Object> whenOn, whenOff;
  /// Take the colour of the state.
  std::vector<Ref<Graphic>> tinted;
  Color onColor = WHITE, offColor = WHITE;

 private:
  void SwitchOthersOff();
};

}  // namespace engine
