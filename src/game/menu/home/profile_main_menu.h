#pragma once

#include "game/prelude.h"

namespace game {

class ModularToolTip;

/// The player's name, nationality and club at the head of the home screen.
class ProfileMainMenu : public Component {
  COMPONENT(ProfileMainMenu, Component)

 public:
  void OnEnable() override;
  Task<> SetClubInfo();

 private:
  void OnRankClick();

  Ref<Text> UserName, ClubName;
  Ref<Image> NationalityFlag, clubIcon;
  Ref<ModularToolTip> modularToolTip;
  /// As last read; 0 or less for none.
  int clubId = 0;
};

}  // namespace game
