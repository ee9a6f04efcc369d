#pragma once

#include "game/prelude.h"

namespace game {

/// Writes the player's place in the cup on the button that opens its table.
class CupButton : public Component {
  COMPONENT(CupButton, Component)

 public:
  void Awake() override;
  void OnDisable() override;

 private:
  void SetCupPosition(int position);

  Ref<Text> cupPosition;
};

}  // namespace game
