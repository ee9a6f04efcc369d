#pragma once

#include <optional>

#include "engine/ui/pointer.h"
#include "game/prelude.h"

namespace game {

/// Clicks its button again and again while that is held, in real time.
class ButtonRepeat : public Component, public PressHandler {
  COMPONENT(ButtonRepeat, Component)

 public:
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { nextRepeat.reset(); }
  void OnDisable() override { nextRepeat.reset(); }
  void Update() override;

 private:
  /// Seconds before the first repeat, and between the later ones.
  float repeatDelay = 1;
  float repeatRetriggerInterval = 0.1f;
  Ref<Button> button;
  std::optional<double> nextRepeat;
};

}  // namespace game
