/*
 * Builds the GraphQL documents for the daily quests, sends them with the player's id and token,
 * and reads each answer into a record. The two mutations share one document and differ only in the
 * action word and the selected fields, while the list and the countdown are queries on the same
 * server field. The list goes through TryReadAsync and an optional, so its caller can tell a
 * failed load from a day without quests.
 */
#include "game/collection/quests/quest_api.h"

#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game::ServerApi {
namespace {

constexpr auto COUNTDOWN_QUERY =
    "query daily_quests($id_user: Int, $sec_token: String){\n"
    "  daily_quests(id_user: $id_user, sec_token: $sec_token) {\n"
    "    next_generation\n"
    "  }\n"
    "}";

struct NextGeneration {
  std::int64_t next_generation = 0;
  RECORD(next_generation)
};

// Doubled braces come out of fmt as single ones, and `selection` fills the one bare pair. The id
// and the action travel as variables, so they never become part of the document's text.
GraphQLRequest QuestMutation(const char* action, int questId, std::string_view selection) {
  const std::string document = fmt::format(
      "mutation DailyQuestsMutation($id_user: Int, $sec_token: String, $id: Int, $action: String) {{\n"
      "  daily_quests_mutation(id_user: $id_user, sec_token: $sec_token, id: $id, action: $action) {{\n"
      "    {}\n"
      "  }}\n"
      "}}",
      selection);
  return Document(document, {User(), Token(), {"id", questId}, {"action", action}});
}

}  // namespace

Task<std::optional<DailyQuestData>> GenerateDailyQuestAsync() {
  const QuerySubSection quests{"quests", {}, {"id", "target", "amount", "text"}};
  const QuerySubSection daily{
      "daily_quests", {User(), Token()}, {"is_replaced", "notification_gen", "next_generation", quests}};
  const GraphQLResponse response =
      co_await TryReadAsync(Query(daily), ReadsFirst<DailyQuestData>("daily_quests"));
  co_return ReadFirst<std::optional<DailyQuestData>>(response, "daily_quests");
}

Task<bool> DailyQuestCancelAsync(int questId) {
  co_return ReadResult(co_await MakeRequestAsync(QuestMutation("cancel", questId, "result")),
                       "daily_quests_mutation");
}

Task<DailyQuestResultData> DailyQuestAccomplishmentAsync(int questId) {
  co_return Read<DailyQuestResultData>(
      co_await MakeRequestAsync(QuestMutation("done", questId, "result hash")), "daily_quests_mutation");
}

// DailyQuestData keeps no next_generation, so the time has to come from this request of its own.
Task<std::int64_t> DailyQuestCountdownAsync() {
  const GraphQLResponse response = co_await MakeRequestAsync(Document(COUNTDOWN_QUERY, {User(), Token()}));
  co_return ReadFirst<NextGeneration>(response, "daily_quests").next_generation;
}

}  // namespace game::ServerApi
