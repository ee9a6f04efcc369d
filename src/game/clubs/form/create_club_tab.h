#pragma once

#include "game/clubs/form/club_form.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

/// Founds a club, for a fee.
class CreateClubTab : public Component {
  COMPONENT(CreateClubTab, Component)

 public:
  void OnEnable() override;

 private:
  Task<> CreateClub(ClubForm::FormData data);

  Ref<ClubForm> form;
  SingleFlow founding;
};

}  // namespace game
