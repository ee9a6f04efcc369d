#pragma once

#include <functional>

#include "game/clubs/club_records.h"
#include "game/clubs/form/club_form.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class LocalizedTextMesh;
class ModularToolTip;

/// One club with its members, and what the player can do about it: join, leave or edit.
class ClubInfoTab : public Component {
  COMPONENT(ClubInfoTab, Component)

 public:
  /// `dataRefreshCallback` reloads the club after a change; `redirectCallback` follows joining or leaving.
  /// Either may be called after the tab is gone.
  void SetInfoData(int playersClubId, const ClubInfoData& data, std::function<void()> dataRefreshCallback,
                   std::function<void()> redirectCallback = nullptr);

  void OnDisable() override { ShowDefaultView(); }

 private:
  bool IsOwnClub() const { return playersClubId == clubData.id_club; }
  void ShowFacts();
  void ShowActions();
  void FillMembersArea();
  void ShowDefaultView();
  void ShowEditView();
  Task<> OnEditChangesSaved(ClubForm::FormData data);
  Task<> JoinClub();
  Task<> OnLeaveButtonClicked();
  Task<> MembershipChanged();

  Ref<Object> defaultView, contentTransform, editButton, leaveButton, actionButton;
  Ref<ClubForm> editForm;
  Ref<Image> logoImage, nationalityImage;
  Ref<Text> description, weekActivity, donatedCards, country, membersCount;
  Ref<LocalizedTextMesh> clubType;
  Ref<ModularToolTip> leaveNotAllowedToolTip;
  Template memberRow;

  ClubInfoData clubData;
  int playersClubId = 0;
  std::function<void()> refresh, redirect;
  SingleFlow action;
};

}  // namespace game
