#pragma once

#include "game/menu/shell/ui_menu_screen.h"
#include "game/prelude.h"
#include "game/ui/text/localisator.h"

namespace game {

/// Shows the view that fits the player: locked, without a club, or as a member.
class UIClubsScreen : public UIMenuScreen {
  COMPONENT(UIClubsScreen, UIMenuScreen)

 public:
  /// NOT_LOADED: the server did not give the player's club, which tells nothing of the membership.
  enum class ClubScreenState { LOCKED, NO_CLUB, CLUB_MEMBER, NOT_LOADED };

  /// The player's membership may have changed.
  static inline Event<> OnClubsUIRefresh;
  /// For texts about weekly figures.
  static inline const TagPairs WEEK_ACTIVITY{{"%s", "7"}};

  /// A member keeps access below the level that opens clubs.
  static bool areClubsUnlocked();
  static std::string ClubStatusToText(const std::string& status, bool useLeaderCrown);

  void OnBeforeShow(ScreenParams /*param*/) override { InitializeClubScreen(); }
  void OnEnable() override { OnClubsUIRefresh.Add(this, &UIClubsScreen::InitializeClubScreen); }
  void OnDisable() override { OnClubsUIRefresh.RemoveAll(this); }

 private:
  Task<> InitializeClubScreen();
  /// From the word that the club could not be loaded.
  Task<> AskAgain();
  void ShowClubScreen(ClubScreenState next);

  Template lockedView, noClubView, memberView;
  /// The parent of the view, beneath any modal.
  Ref<Object> views;
  /// Says that the server did not give the club, and stands in for a view until it does.
  Ref<Object> notLoaded;
  ClubScreenState currentScreenState = ClubScreenState::LOCKED;
  Ref<Object> currentScreenObject;
};

}  // namespace game
