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
  /// `forceQuery` asks the server again, as for a status that could not be loaded.
  Task<> SetClubchestInfo(bool forceQuery = false);
  /// From the word that the status could not be loaded.
  void AskAgain();
  void ShowProgress();
  void SetClubchestReadiness(bool isReady);
  void OnClubChestClicked();
  Task<> CollectClubchestRewards();

  Ref<Object> chestInfoPanel, notLoaded, currentLevelBg, collectReadyTxt, timeEndsTxt, chestCollectPanel;
  Ref<Text> chestLevel, chestProgressCurrentLevel, chestProgressNextLevel, chestCurrentActivity;
  Ref<Slider> chestSlider;
  Ref<UITextMeshCountdown> countdownCtrl;
  Template dialog;
  ClubchestStatusData clubchestData;
  SingleFlow collecting;
};

}  // namespace game
