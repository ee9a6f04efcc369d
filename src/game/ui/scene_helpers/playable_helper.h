#pragma once

#include "game/prelude.h"

namespace game {

/// Plays its animator's clip once, going on from where it was after its object has been hidden, and then
/// destroys the object.
class PlayableHelper : public Component {
  COMPONENT(PlayableHelper, Component)

 public:
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Ref<Animator> director;
  /// Noted in every frame, because the animator rewinds as it is disabled.
  std::string state;
  float time = 0;
};

}  // namespace game
