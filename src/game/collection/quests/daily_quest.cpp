/*
 * Words a quest's task and fills its row in the list, where progress and completion decide the bar
 * and the buttons.
 */
#include "game/collection/quests/daily_quest.h"

#include "engine/scene/describe.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ui/text/localisator.h"
#include "game/ui/text/localized_text_mesh.h"
#include "game/ui/text/number_formatter.h"

namespace game {
namespace {

/// The disciplines of the quests with the ids 1 to 4.
constexpr std::array DISCIPLINE_KEYS{"T2Track", "T3Track", "T4Track", "T1Track"};

}  // namespace

std::string QuestText(const QuestInfo& quest) {
  const std::string target = fmt::to_string(quest.target);
  TagPairs tags{{"%s", target}, {"{cash}", target}};
  // Ids count from 1 and the array from 0, so id 2 reads index 1, "T3Track". An id outside the
  // range gets a second "%s" pair instead of a discipline.
  if (quest.id >= 1 && quest.id <= std::ssize(DISCIPLINE_KEYS)) {
    tags.emplace_back("{discipline}", Translate(DISCIPLINE_KEYS[quest.id - 1]));
  } else {
    tags.emplace_back("%s", target);
  }
  return Translate(quest.text, tags);
}

DESCRIBE(DailyQuest) {
  FIELDS(claimButton, cancelButton, questProgressBar, questProgressText, questText);
}

void DailyQuest::SetQuest(const QuestInfo& quest, bool mayReplace) {
  // Progress beyond the target is capped, so 7 of 5 reads "5 / 5" with a full bar.
  const int progress = std::min(quest.amount, quest.target);
  ShowTranslated(*questText, [quest] { return QuestText(quest); });
  questProgressText->text = fmt::format("{} / {}", NumberFormatter::SeparateThousands(progress),
                                        NumberFormatter::SeparateThousands(quest.target));
  // A target of 0 leaves the bar empty instead of dividing by zero.
  questProgressBar->value =
      quest.target > 0 ? static_cast<float>(progress) / static_cast<float>(quest.target) : 0;
  claimButton->SetActive(quest.IsDone());
  cancelButton->SetActive(!quest.IsDone() && mayReplace);
}

}  // namespace game
