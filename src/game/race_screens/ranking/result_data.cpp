/*
 * Sends runs to the server as GraphQL mutations: one uploads a race's result and reads back what
 * it earned, the other stores a run as the opponent for a task. Both are coroutines that take
 * their data by value, so each keeps its own copy while the request is under way. References would
 * dangle if the caller's objects were gone by then.
 */
#include "game/race_screens/ranking/result_data.h"

#include "game/race/player.h"
#include "game/server/server_api.h"

namespace game::ServerApi {

Task<std::optional<ResultData>> SendLevelResultAsync(Player playerData, EventEntry event) {
  // By default the event's id and action are empty and both modifiers are -1, which is how a race
  // outside any event is sent. The server returns just the fields listed at the end, so a field
  // added to ResultData has to be requested here as well.
  const QuerySubSection upload{"updateTrackRace",
                               {User(),
                                {"finalTime", playerData.finalTime},
                                {"splitTime", playerData.splitTime},
                                {"id_card", playerData.id_card},
                                {"id_skill_1", playerData.id_skill_1},
                                {"id_skill_2", playerData.id_skill_2},
                                {"id_skill_3", playerData.id_skill_3},
                                {"ghost", playerData.ghost},
                                {"race_loose", playerData.race_loose},
                                {"id_track", playerData.id_track},
                                {"id_event", event.id_event},
                                {"action", event.action},
                                {"modifier_left_type", event.leftModifier},
                                {"modifier_right_type", event.rightModifier},
                                {"new_activity_system", true},
                                Token()},
                               {"level_up", "completed_challenges", "experience", "activity_chest_points",
                                "activity_chest_milestone", "hash", "ingame_offer"}};
  // The answer is looked up by the mutation's name, so this string must match the one in the
  // upload above. The player's resultKey travels in the request's options and not among the
  // mutation's arguments.
  co_return ReadFirst<std::optional<ResultData>>(
      co_await MakeRequestAsync(Mutation(upload), {.key = playerData.resultKey}), "updateTrackRace");
}

Task<bool> UpdateDefinitionOpponent(Player playerData, std::string ghost, int numTask) {
  // Each variable appears in the declaration, in the call and in the values below, and is matched
  // by name, so the order of the values does not matter but a new one needs all three places. The
  // ghost is the function's own parameter; playerData.ghost is not sent.
  const GraphQLRequest request = Document(R"(
      mutation unityTool($id_user: Int, $model: String, $id_track: Int, $num_task: Int, $id_card: Int,
                         $time: String, $ghost: String, $splitTime: String) {
        unityTool(id_user: $id_user, model: $model, id_track: $id_track, num_task: $num_task, id_card: $id_card,
                  time: $time, ghost: $ghost, splitTime: $splitTime) { result }
      })",
                                          {User(),
                                           {"id_track", playerData.id_track},
                                           {"time", playerData.finalTime},
                                           {"ghost", ghost},
                                           {"splitTime", playerData.splitTime},
                                           {"id_card", playerData.id_card},
                                           {"model", "track_opponent"},
                                           {"num_task", numTask}});
  co_return ReadResult(co_await MakeRequestAsync(request), "unityTool");
}

}  // namespace game::ServerApi
