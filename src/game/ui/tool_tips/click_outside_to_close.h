#pragma once

#include "game/prelude.h"

namespace game {

/// Raises its event when a finger lifts anywhere outside a pop-up.
class ClickOutsideToClose : public Component {
  COMPONENT(ClickOutsideToClose, Component)

 public:
  /// `pixel` is on the screen. The edges count as inside.
  bool IsWithinSwipeArea(Vec2 pixel) const;

  void OnEnable() override;
  void Update() override;

  Event<> clickEvent;

 private:
  Ref<Object> popUpArea;
  int64_t enabledInFrame = 0;
};

}  // namespace game
