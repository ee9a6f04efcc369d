#pragma once

#include "game/collection/quests/quest_api.h"
#include "game/prelude.h"

namespace game {

/// What a quest asks for, translated.
std::string QuestText(const QuestInfo& quest);

/// One row of the quest list.
class DailyQuest : public Component {
  COMPONENT(DailyQuest, Component)

 public:
  void SetQuest(const QuestInfo& quest, bool mayReplace);

  /// A done quest shows the first, any other the second for as long as it may be replaced.
  Ref<Button> claimButton, cancelButton;

 private:
  Ref<Slider> questProgressBar;
  Ref<Text> questProgressText, questText;
};

}  // namespace game
