#pragma once

#include "engine/render/sprite.h"
#include "game/prelude.h"

namespace game {

/// Shows the gap to the opponent at each split line, and puts the player's splits into the race result.
/// The player records at most as many splits as the opponent has, and none when the opponent has none at all.
class SplitTimes : public Component {
  COMPONENT(SplitTimes, Component)

 public:
  void Awake() override;

 private:
  void SetSplitTime(float userTimeWithPenalty);
  void OnFinish();

  /// One for each split line, on a parent that carries its background.
  std::vector<Ref<Text>> splitTimes;
  Sprite greenBg, redBg;
  Ref<Animator> animator;

  std::vector<float> opponentTimes;
  std::vector<float> userTimes;
};

}  // namespace game
