#pragma once

#include "game/prelude.h"

namespace game {

/// Invites the player to the game's pages on the web.
class CommunityWindow : public Component {
  COMPONENT(CommunityWindow, Component)

 public:
  /// Their addresses are settings.
  enum class Page { Community, Chat };

 private:
  static void OnClickVisitPage(Page page);
  void OnClickAnimateClose() { DestroyObject(); }
};

}  // namespace game
