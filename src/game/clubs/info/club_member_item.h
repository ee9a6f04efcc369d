#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "game/clubs/club_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

/// A member's place, flag, name and role, with one figure. The club's dialogs list these.
class SimpleClubMemberItem : public Component {
  COMPONENT(SimpleClubMemberItem, Component)

 public:
  // Places count from 1.
  void SetClubroomMemberData(int place, const ClubroomDonationData& data);
  void SetChestMemberData(int place, const ClubPlayerData& data);

 protected:
  void ShowMember(int place, const std::string& name, const std::string& country, const std::string& status,
                  bool useLeaderCrown);

  Ref<Text> amount;

 private:
  Ref<Image> backgroundImage, nationalityImage;
  /// By place; the last is for all further places.
  std::vector<Sprite> backgroundSprites;
  Ref<Text> placeText, memberName, role;
};

/// A row of a club's member list. Leaders and co-leaders manage the member through it.
class ClubMemberItem : public SimpleClubMemberItem {
  COMPONENT(ClubMemberItem, SimpleClubMemberItem)

 public:
  void SetMemberData(int playersClubId, int clubId, int place, const ClubPlayerData& data,
                     std::function<void()> dataRefreshCallback);

 private:
  void OpenSettingsPopUp() { settingsPopUp->SetActive(true); }
  void CloseSettingsPopUp() { settingsPopUp->SetActive(false); }
  Task<> KickPlayer();
  Task<> ToggleCoLeader();

  Ref<Text> clubroomAmount, donateAmount;
  Ref<Object> settingsButton, settingsPopUp, promoteButton, degradeButton;
  int userId = 0;
  std::function<void()> refresh;
  SingleFlow action;
};

}  // namespace game
