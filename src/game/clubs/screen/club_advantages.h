#pragma once

#include "game/prelude.h"

namespace game {

/// Tells what a club is good for.
class ClubAdvantages : public Component {
  COMPONENT(ClubAdvantages, Component)

 public:
  static void ShowModal();

  void Awake() override;

 private:
  Ref<Text> infoText;
};

}  // namespace game
