#pragma once

#include "game/prelude.h"
#include "game/server/panel_hold.h"

namespace game {

/// Tells the player that the server is slow. It stays unseen for its first ten seconds.
class WaitingForServerPanel : public Component {
  COMPONENT(WaitingForServerPanel, Component)

 public:
  /// Keeps the panel for as long as it lives.
  class Hold : PanelHold<WaitingForServerPanel> {
   public:
    Hold();
  };

  void Awake() override;

 private:
  Routine DelayShow();

  Ref<Animator> animator;
};

}  // namespace game
