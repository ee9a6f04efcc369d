#pragma once

#include "game/prelude.h"

namespace game {

/// Plays its animator's clip once and then removes its object. Hidden on the way, the clip goes on from where
/// it was when shown again, where an animator by itself would start it over.
class PlayableHelper : public Component {
  COMPONENT(PlayableHelper, Component)

 public:
  void OnEnable() override;
  void OnDisable() override { timeSaved = !state.empty(); }
  void LateUpdate() override;

 private:
  Ref<Animator> director;
  /// Noted in every frame, because the animator rewinds as its object is hidden, perhaps before this hears of
  /// it.
  std::string state;
  float time = 0;
  bool timeSaved = false;
};

}  // namespace game
