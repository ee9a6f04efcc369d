#pragma once

#include "game/clubs/club_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class ChatTab;
class ClubInfoTab;
class ClubMenuManager;
class UITextMeshCountdown;

/// A member's home: the club's head and its room, which donations enlarge. It hands the club to the tabs.
class ClubMemberScreen : public Component {
  COMPONENT(ClubMemberScreen, Component)

 public:
  void Awake() override;
  void OnEnable() override { SetClubInfo(); }
  void Update() override;

 private:
  Task<> SetClubInfo();
  void SetClubroomProgress();
  void RefreshTimeToDonate();
  void SetReadyDonateButton();
  Task<> DonateClub();
  void OnClubInfoClicked();

  Ref<ClubMenuManager> menu;
  Ref<Image> logoImage;
  Ref<Text> clubName, membersCount, clubroomLevel, currentDonations, donateAmountBtnTxt;
  Ref<Slider> clubroomSlider;
  Ref<Object> pendingDonateButton, activeDonateButton;
  Ref<UITextMeshCountdown> countdownCtrl;
  Ref<ClubInfoTab> clubInfoTab;
  Ref<ChatTab> chatTab;
  Template dialog;
  ClubInfoData clubInfo;
  SingleFlow donating;
};

}  // namespace game
