#pragma once

#include "game/prelude.h"

namespace game {

/// One picture to choose in the country and logo pickers. See the template UI/ToggleItem.
class ToggleItem : public Component {
  COMPONENT(ToggleItem, Component)

 public:
  Ref<Toggle> toggle;
  Ref<Image> itemImage;
};

}  // namespace game
