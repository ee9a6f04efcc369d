#pragma once

#include "engine/ui/pointer.h"
#include "game/clubs/club_records.h"
#include "game/prelude.h"

namespace game {

class ClubInfoTab;

/// A sheet that shows any club over the clubs screen. A swipe downwards closes it.
class ClubInfoModal : public Component, public DragHandler {
  COMPONENT(ClubInfoModal, Component)

 public:
  static void Show(int playersClubId, const ClubInfoData& clubData);

  void OnEndDrag(const PointerEvent& event) override;
  void OnDisable() override { DestroyObject(); }

 private:
  void ShowClub(int playersClubId, const ClubInfoData& clubData);
  Task<> RefreshClubData();
  void Close();

  Ref<Text> clubName;
  Ref<ClubInfoTab> clubInfoTab;
  Ref<Animator> animator;
  int clubId = 0;
};

}  // namespace game
