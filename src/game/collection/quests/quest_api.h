#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/record.h"

namespace game {

struct QuestInfo {
  int id = 0;
  int target = 0;
  int amount = 0;    ///< The progress so far.
  std::string text;  ///< A text key.
  RECORD(id, target, amount, text)

  bool IsDone() const { return amount >= target; }
};

struct DailyQuestData {
  std::optional<bool> is_replaced;               ///< The day's one replacement is used up.
  std::optional<std::vector<QuestInfo>> quests;  ///< None when there is nothing to do until the next day.
  RECORD(is_replaced, quests)
};

struct DailyQuestResultData {
  std::optional<bool> result;
  std::string hash;  ///< Of the reward's chest.
  RECORD(result, hash)
};

/// An answer with errors gives the empty record, false or 0.
namespace ServerApi {

/// The day's quests; nothing when they could not be loaded. A refusal says nothing of the quests: it is asked
/// again behind the connection panel, a few times.
engine::Task<std::optional<DailyQuestData>> GenerateDailyQuestAsync();
/// Replaces a quest that is not done.
engine::Task<bool> DailyQuestCancelAsync(int questId);
/// Claims a quest that is done.
engine::Task<DailyQuestResultData> DailyQuestAccomplishmentAsync(int questId);
/// When the next quests come, in Unix seconds.
engine::Task<std::int64_t> DailyQuestCountdownAsync();

}  // namespace ServerApi
}  // namespace game
