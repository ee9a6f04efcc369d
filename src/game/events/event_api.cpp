/*
 * Builds the GraphQL requests for events, attempts, rewards and upgrades, and turns the answers
 * into records. Queries go through TryReadAsync with the type they expect, mutations through
 * MakeRequestAsync, often by way of Ask, which reduces the answer to a bool. The reads that return
 * lists call Check first, so that a failure gives nullopt and cannot be taken for an empty list.
 * Every request carries the user and the token.
 */
#include "game/events/event_api.h"

#include "game/server/server_api.h"

namespace game::ServerApi {
namespace {

// Shared by both queries that read an event's detail, so that they ask for the same opponent
// fields. Position, track and country are not among them; the detail screen fills those in before
// a race.
QuerySubSection OpponentSection() {
  return {"current_opponent",
          {},
          {"finalTime", "name", "ghost", "splitTime", "id_card", "id_skill_1", "id_skill_2", "id_skill_3"}};
}

// The parameters are taken by value because callers such as JoinEvent return the task without
// awaiting it, and references to their temporaries would dangle. The default for the caller is
// evaluated at the call, so a request from JoinEvent is passed on under that name.
Task<bool> Ask(std::string field, Arguments arguments, std::string caller = __builtin_FUNCTION()) {
  const QuerySubSection action{field, arguments, {"result"}};
  co_return ReadResult(co_await MakeRequestAsync(Mutation(action), {}, caller), field);
}

Arguments OfEvent(int id_event) {
  return {{"id_event", id_event}, User(), Token()};
}

}  // namespace

// There are three outcomes: nullopt after a failed request, heldBack when the server answers with
// null for the list, and otherwise the events, of which there may be none.
Task<std::optional<EventList>> GetEvents(std::string id_events) {
  const QuerySubSection rules{"rules", {}, {"type", "value", "sign"}};
  const QuerySubSection events{"get_events",
                               {{"id_events", id_events}, User(), Token()},
                               {"id_event", "event_name", "end_time", "id_track", "type_event", "status",
                                "is_joinable", "image_url", rules}};
  const GraphQLResponse response =
      co_await TryReadAsync(Query(events), Reads<std::optional<std::vector<EventData>>>("get_events"));
  if (!Check(response)) co_return std::nullopt;
  std::optional<std::vector<EventData>> listed =
      Read<std::optional<std::vector<EventData>>>(response, "get_events");
  co_return listed ? EventList{std::move(*listed)} : EventList{.heldBack = true};
}

// The previous position is not asked for, since it is no part of the wire record; it is empty in
// the states returned here.
Task<std::optional<std::vector<EventsDynamicData>>> GetEventsDynamicData(std::string id_events) {
  const QuerySubSection players{"players", {}, {"name", "finalTime", "country"}};
  const QuerySubSection detail{"event_detail",
                               {},
                               {"player_attempt", "video_attempt", "reroll_fee", "video_modifier_attempt",
                                OpponentSection(), players}};
  const QuerySubSection states{"events_dynamic_data",
                               {User(), {"id_events", id_events}, Token()},
                               {"id_event", "is_joinable", "position", "status", detail}};
  const GraphQLResponse response =
      co_await TryReadAsync(Query(states), Reads<std::vector<EventsDynamicData>>("events_dynamic_data"));
  if (!Check(response)) co_return std::nullopt;
  co_return ReadList<EventsDynamicData>(response, "events_dynamic_data");
}

Task<std::optional<EventsDynamicData>> GetSingleDynamic(int id_event) {
  const std::optional<std::vector<EventsDynamicData>> states =
      co_await GetEventsDynamicData(std::to_string(id_event));
  // An answer without entries is caught here, because calling front on an empty vector is
  // undefined.
  if (!states || states->empty()) co_return std::nullopt;
  co_return states->front();
}

// Asks for less than GetEventsDynamicData does: neither the reroll fee nor the players' countries
// are in this query.
Task<std::optional<EventDetail>> GetEventDetail(int id_event) {
  const QuerySubSection players{"players", {}, {"name", "finalTime"}};
  const QuerySubSection detail{
      "event_detail",
      OfEvent(id_event),
      {"player_attempt", "video_attempt", "video_modifier_attempt", OpponentSection(), players}};
  const GraphQLResponse response =
      co_await TryReadAsync(Query(detail), Reads<std::optional<EventDetail>>("event_detail"));
  co_return Read<std::optional<EventDetail>>(response, "event_detail");
}

Task<bool> JoinEvent(int id_event) {
  return Ask("join_event", OfEvent(id_event));
}

Task<bool> BuyEventAttempt(int id_event) {
  return Ask("buy_event_attempt", OfEvent(id_event));
}

Task<bool> PlayEvent(EventRaceData raceData) {
  // The race type is sent as the action, 1 for a real race and 2 for training, so the enum's
  // numbers must not change.
  return Ask("use_event_attempt",
             {{"id_event", raceData.event_id}, {"action", raceData.raceType}, User(), Token()});
}

Task<EventResultData> GetEventReward(int id_event) {
  const QuerySubSection rewards{"chest_rewards", {}, {"id_item", "reward", "amount"}};
  const QuerySubSection take{"event_reward_take", OfEvent(id_event), {"result", rewards}};
  const GraphQLResponse response = co_await MakeRequestAsync(Mutation(take));
  // An answer without the record becomes a default one, with a false result and no rewards, so
  // callers need no separate check for null.
  co_return Read<std::optional<EventResultData>>(response, "event_reward_take").value_or(EventResultData());
}

Task<ChestRewards> SendEventResult(int idCard, int idEvent, int penaltyCount, DefinitionEventModifier left,
                                   DefinitionEventModifier right, bool finishStatus) {
  // The modifiers travel flat, as a type and a tier for each side, and not as nested records.
  const QuerySubSection report{"event_modifiers_rewards",
                               {User(),
                                {"id_card", idCard},
                                {"id_event", idEvent},
                                {"penalty_count", penaltyCount},
                                {"modifier_left_type", left.type},
                                {"modifier_left_tier", left.tier},
                                {"modifier_right_type", right.type},
                                {"modifier_right_tier", right.tier},
                                {"finish_status", finishStatus},
                                Token()},
                               {"reward", "id_item", "amount"}};
  co_return ReadList<ChestReward>(co_await MakeRequestAsync(Mutation(report)), "event_modifiers_rewards");
}

Task<std::optional<std::vector<Upgrade>>> GetCurrentUpgrades() {
  const QuerySubSection upgrades{"ingame_upgrade", {User(), Token()}, {"id", "end_time", "value"}};
  const GraphQLResponse response =
      co_await TryReadAsync(Query(upgrades), Reads<std::vector<Upgrade>>("ingame_upgrade"));
  if (!Check(response)) co_return std::nullopt;
  co_return ReadList<Upgrade>(response, "ingame_upgrade");
}

// Shares the action_buy mutation with BuyRerollModifiers. The action text tells the server whether
// the id is that of an upgrade or of an event.
Task<bool> BuyUpgrade(int upgradeId) {
  return Ask("action_buy", {User(), Token(), {"id", upgradeId}, {"action", "UpgradeBuy"}});
}

Task<bool> BuyRerollModifiers(int eventID) {
  return Ask("action_buy", {User(), Token(), {"id", eventID}, {"action", "EventModifier"}});
}

}  // namespace game::ServerApi
