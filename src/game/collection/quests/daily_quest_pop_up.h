#pragma once

#include "game/collection/quests/quest_api.h"
#include "game/prelude.h"
#include "game/ui/scene_helpers/single_flow.h"

namespace game {

/// The list of the daily quests, in which the player replaces one or claims its chest.
class DailyQuestPopUp : public Component {
  COMPONENT(DailyQuestPopUp, Component)

 public:
  void OnEnable() override;

 private:
  void RefreshQuests();
  /// Shows the list again once the server has answered.
  Task<> ReloadQuests();
  void AddRow(const QuestInfo& quest, bool mayReplace);
  Task<> DialogRefreshDailyQuest(int questId);
  Task<> ClaimQuestReward(int questId);
  void ToggleInfo();
  /// From the word that the quests could not be loaded.
  void AskAgain();

  Ref<Object> questPanel, comeBackText;
  /// Says that the server did not give the quests, with a button to ask again.
  Ref<Object> notLoadedText;
  /// Holds the place of the list, with a spinner if it is slow, until the first list has come.
  Ref<Object> loading;
  Template completedQuestPrefab, newQuestPrefab;
  SingleFlow flow;
};

}  // namespace game
