#pragma once

#include "game/prelude.h"

namespace game {

/// Keeps from a beginner those parts of the home screen that the tutorial has not reached.
class UIHider : public Component {
  COMPONENT(UIHider, Component)

 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine WaitAndCheckUI();
  void CheckUI();
  void CheckFreerideSwitch();

  /// The first group appears with the tutorial's upgrade, the second at level 2.
  std::array<std::vector<Ref<Object>>, 2> showGroups;
};

}  // namespace game
