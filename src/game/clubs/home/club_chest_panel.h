#pragma once

#include "game/clubs/club_records.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

class UITextMeshCountdown;

/// How far the club has filled its chest, and the button that collects it once the period is over.
class ClubChestPanel : public Component {
  COMPONENT(ClubChestPanel, Component)

 public:
  void OnEnable() override { SetClubchestInfo(); }

 private:
  Task<> SetClubchestInfo();
  void ShowProgress();
  void SetClubchestReadiness(bool isReady);
  void OnClubChestClicked();
  Task<> CollectClubchestRewards();

  Ref<Object> chestInfoPanel, currentLevelBg, collectReadyTxt, timeEndsTxt, chestCollectPanel;
  Ref<Text> chestLevel, chestProgressCurrentLevel, chestProgressNextLevel, chestCurrentActivity;
  Ref<Slider> chestSlider;
  Ref<UITextMeshCountdown> countdownCtrl;
  Template dialog;
  ClubchestStatusData clubchestData;
  SingleFlow collecting;
};

}  // namespace game
