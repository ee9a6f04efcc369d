#pragma once

#include "game/prelude.h"

namespace game {

/// Switches between the tabs of a club view.
class ClubMenuManager : public Component {
  COMPONENT(ClubMenuManager, Component)

 public:
  enum class ClubMenuState { CHAT, INFO, CLUBS, CREATE, LEADERBOARD };

  void OnEnable() override { ShowTab(); }
  void ChangeTab(ClubMenuState state);

  /// Raised after every display of a tab.
  Event<> OnClubMenuChanged;

 private:
  struct ScreenTab {
    ClubMenuState menuState = ClubMenuState::CHAT;
    /// Marks the tab as selected in the bar. Either of the two may be left out.
    Ref<Object> menuItem;
    Ref<Object> screen;
    RECORD(menuState, menuItem, screen)
  };

  void ShowTab();
  void ShowClubAdvantages();

  ClubMenuState currentMenuState = ClubMenuState::CHAT;
  std::vector<ScreenTab> screenTabs;
};

}  // namespace game
