#pragma once

#include "game/prelude.h"

namespace game {

class Skier;
struct DefinitionCard;

/// Who is racing, and how much stamina is left.
class UIStaminaPanel : public Component {
  COMPONENT(UIStaminaPanel, Component)

 public:
  void Initialize(const DefinitionCard& skierCard, Skier& racingSkier);

  void Update() override;

 private:
  Ref<Image> skierAvatar, tierCircle, tierLeaves;
  Ref<Text> skierName, skierType, skierLevel;
  Ref<Slider> staminaBar;

  Ref<Skier> skier;
};

}  // namespace game
