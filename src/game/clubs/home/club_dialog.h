#pragma once

#include "game/clubs/club_records.h"
#include "game/prelude.h"

namespace game {

class ToolTipWindow;
class UITextMeshCountdown;

/// Lists what each member has given to the club room, or has earned for the club chest.
class ClubDialog : public Component {
  COMPONENT(ClubDialog, Component)

 public:
  Task<> InitializeClubroom();
  Task<> InitializeClubchest(ClubchestStatusData clubchestData);

 private:
  void OnInfoClick();
  /// From the word that the list could not be loaded.
  void AskAgain();
  /// Shows the list, or the word that it could not be loaded in its place; gives `loaded`.
  bool ShowLoaded(bool loaded);

  Ref<Object> contentTransform, list, notLoaded, collectReadyTxt, timeEndsTxt;
  Ref<UITextMeshCountdown> countdownCtrl;
  Ref<ToolTipWindow> tooltip;
  Template memberRow;
  /// What the info button says about the figures.
  std::string explanation;
  /// The status of the chest whose members are listed; nothing for the room.
  std::optional<ClubchestStatusData> chest;
};

}  // namespace game
