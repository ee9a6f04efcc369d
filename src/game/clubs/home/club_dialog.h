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

  Ref<Object> contentTransform, collectReadyTxt, timeEndsTxt;
  Ref<UITextMeshCountdown> countdownCtrl;
  Ref<ToolTipWindow> tooltip;
  Template memberRow;
  /// What the info button says about the figures.
  std::string explanation;
};

}  // namespace game
