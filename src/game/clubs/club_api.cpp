/*
 * Builds the club operations as GraphQL queries and mutations, sends them and turns the answers
 * into the records of the clubs. AsPlayer puts the player's id and token before an operation's own
 * arguments; editing, joining and reading the chat lay out theirs by hand, in another order. A
 * club, its room's donations, its chest and the chest's activity are read through TryReadAsync,
 * while searches, chat and changes go through MakeRequestAsync. Nothing is kept here between
 * calls, so each one asks the server.
 */
#include "game/clubs/club_api.h"

#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game::ServerApi {
namespace {

/// A field whose arguments begin with the player's id and token.
QuerySubSection AsPlayer(std::string field, const Arguments& more, std::vector<QuerySubSection> selection) {
  // The operation's own arguments keep their order behind these two: {"id_club", 7} is sent as
  // user, token, id_club.
  Arguments arguments{User(), Token()};
  arguments.insert(arguments.end(), more.begin(), more.end());
  return {std::move(field), std::move(arguments), std::move(selection)};
}

// Shared by the searches and GetClubInfoAsync, so a member carries the same fields from either.
// The names must match those in ClubPlayerData's RECORD. activity_points is not asked for and
// stays none.
QuerySubSection Members() {
  return {"players",
          {},
          {"id_user", "username", "country", "status", "activity_last_7days", "donated_cards_last_7days",
           "donated_lounge"}};
}

// The searches differ in their filter alone; an empty one sends just the player's id and token.
Task<ClubsInfoData> SearchClubAsync(Arguments filter) {
  // The lounge fields and player_donate_time are not requested, so they keep their default of 0 in
  // a club found this way. GetClubInfoAsync asks for them.
  const QuerySubSection found{
      "list_clubs",
      {},
      {"id_club", "id_logo", "input_type", "name", "num_players", "max_players", "country", "description",
       "min_activity", "activity_last_7days", "donated_cards_last_7days", Members()}};
  // These three selections mirror the members of ClubsInfoData. A new member there is filled once
  // its name is added here too.
  const QuerySubSection clubs =
      AsPlayer("clubs", filter, {found, {"my_club", {}, {"position"}}, "count_clubs"});
  co_return ReadFirst<ClubsInfoData>(co_await MakeRequestAsync(Query(clubs)), "clubs");
}

/// A mutation that takes one number and answers yes or no.
Task<bool> Act(std::string field, Argument argument, std::string callerName = __builtin_FUNCTION()) {
  // `field` is copied, not moved, because the answer is read under the same name after the await.
  // The default of `callerName` is evaluated where Act is called, so a request from LeaveClubAsync
  // is passed on under that name rather than as "Act".
  const GraphQLRequest request = Mutation(AsPlayer(field, {argument}, {"result"}));
  co_return ReadResult(co_await MakeRequestAsync(request, {}, callerName), field);
}

/// None when the server answers with errors; empty when the list cannot be read.
template <class T>
std::optional<std::vector<T>> ReadListUnlessFailed(const GraphQLResponse& response, std::string_view field) {
  if (!Check(response)) return std::nullopt;
  return response.GetDataListAs<T>(field);
}

}  // namespace

Task<ClubsInfoData> SearchClubDefault() {
  return SearchClubAsync({});
}

Task<ClubsInfoData> SearchClubByNameAsync(std::string name) {
  return SearchClubAsync({{"name", name}});
}

Task<ClubsInfoData> SearchClubByFilterAsync(int minPlayers, int maxPlayers, int minActivity,
                                            bool onlyAvailable, std::optional<std::string> country) {
  // The country is passed as an argument even when the caller gives none.
  return SearchClubAsync({{"players_from", minPlayers},
                          {"players_to", maxPlayers},
                          {"min_activity", minActivity},
                          {"only_available", onlyAvailable},
                          {"country", country}});
}

Task<ClubsInfoData> OrderClubsByAsync(std::string orderKey) {
  return SearchClubAsync({{"order_by", orderKey}});
}

Task<std::optional<ClubInfoData>> GetClubInfoAsync(int clubId) {
  const QuerySubSection club =
      AsPlayer("club", {{"id_club", clubId}},
               {"id_club", "id_logo", "input_type", "min_activity", "name", "country", "description",
                "num_players", "max_players", "lounge_level", "lounge_donated", "player_donate_time",
                "activity_last_7days", "donated_cards_last_7days", Members()});
  // ReadsFirst tells the retrying read which answer counts as usable: one from which a club can be
  // read.
  const GraphQLResponse response = co_await TryReadAsync(Query(club), ReadsFirst<ClubInfoData>("club"));
  // Read as an optional, so that a failure gives none. A default ClubInfoData would look like a
  // club with id 0 and no members, and ClubData would take the player for a non-member.
  co_return ReadFirst<std::optional<ClubInfoData>>(response, "club");
}

Task<ClubResultData> CreateClubAsync(std::string name, std::string description, int logoId, int type,
                                     int minActivity, std::string country, std::string transaction) {
  const Arguments club{
      {"id_logo", logoId},  {"input_type", type},         {"min_activity", minActivity}, {"name", name},
      {"country", country}, {"description", description}, {"transaction", transaction}};
  const QuerySubSection create = AsPlayer("create_club", club, {"result", "error"});
  co_return Read<ClubResultData>(co_await MakeRequestAsync(Mutation(create)), "create_club");
}

Task<ClubResultData> EditClubAsync(int clubId, std::string description, int logoId, int type, int minActivity,
                                   std::string country) {
  // Written out because the club's id stands before the player here, which AsPlayer cannot do. No
  // name is sent, so an edit cannot rename the club.
  const Arguments club{{"id_club", clubId},
                       User(),
                       Token(),
                       {"id_logo", logoId},
                       {"input_type", type},
                       {"min_activity", minActivity},
                       {"country", country},
                       {"description", description}};
  // Asks for no "error", unlike founding: ClubResultData::error stays empty after an edit, and
  // `result` alone tells the outcome.
  const QuerySubSection edit{"edit_club", club, {"result"}};
  co_return Read<ClubResultData>(co_await MakeRequestAsync(Mutation(edit)), "edit_club");
}

Task<JoinLeaveClubData> JoinClubAsync(int userId, int clubId) {
  // The id comes from the caller, but the token is still the player's own.
  const QuerySubSection join{
      "join_to_club", {{"id_user", userId}, Token(), {"id_club", clubId}}, {"result", "errors"}};
  co_return Read<JoinLeaveClubData>(co_await MakeRequestAsync(Mutation(join)), "join_to_club");
}

Task<bool> LeaveClubAsync(int clubId) {
  return Act("leave_club", {"id_club", clubId});
}

Task<bool> KickClubPlayerAsync(int userId) {
  // Two ids travel: the acting player's, added by AsPlayer, and that of the member to remove.
  return Act("eject_user_from_club", {"id_ejected_user", userId});
}

Task<bool> ToggleCoLeaderAsync(int coLeaderId) {
  return Act("toggle_co_leader", {"id_co_leader", coLeaderId});
}

Task<bool> DonateClubAsync(int amount) {
  return Act("donate_lounge", {"amount", amount});
}

Task<std::optional<ClubroomDonationsData>> GetClubroomDonationsAsync() {
  const QuerySubSection donors{
      "list_donated", {}, {"id_user", "username", "country", "status", "donated_lounge"}};
  const QuerySubSection donations = AsPlayer("club_donated_lounge", {}, {donors});
  // As with a single club, none means that loading failed, while an empty `list_donated` means
  // that nobody is listed.
  const GraphQLResponse response =
      co_await TryReadAsync(Query(donations), ReadsFirst<ClubroomDonationsData>("club_donated_lounge"));
  co_return ReadFirst<std::optional<ClubroomDonationsData>>(response, "club_donated_lounge");
}

Task<std::optional<ClubchestStatusData>> GetClubChestInfoAsync() {
  const QuerySubSection chest = AsPlayer("club_chest", {}, {"rank", "time_end", "actual_progress"});
  const GraphQLResponse response = co_await TryReadAsync(Query(chest));
  // Errors must be ruled out first, since the next line expects a status in the answer.
  if (!Check(response)) co_return std::nullopt;
  // Building the record also sets `fetchedAt`, which starts the countdown: with a `time_end` of
  // 90, SecondsLeft gives 60 half a minute later.
  co_return FromJson<ClubchestStatusData>(response.data["club_chest"]);
}

Task<std::optional<std::vector<ClubPlayerData>>> GetClubchestActivityAsync() {
  // Fills the same record as a club's members, but with `activity_points` and without the weekly
  // figures, which stay none.
  const QuerySubSection activity =
      AsPlayer("club_chest_activity", {}, {"id_user", "activity_points", "username", "country", "status"});
  co_return ReadListUnlessFailed<ClubPlayerData>(co_await TryReadAsync(Query(activity)),
                                                 "club_chest_activity");
}

Task<std::optional<ChestRewards>> GetClubChestRewardsAsync(ActionKey key) {
  const QuerySubSection pick = AsPlayer("pick_club_chest", {}, {"reward", "id_item", "amount"});
  // The caller's key goes along in the request's options, not among the arguments. None means
  // errors in the answer, which differs from an empty list of rewards.
  co_return ReadListUnlessFailed<ChestReward>(
      co_await MakeRequestAsync(Mutation(pick), {.key = std::move(key)}), "pick_club_chest");
}

Task<std::optional<std::vector<MessageData>>> GetChatMessages(int clubId, int lastMessageId) {
  const QuerySubSection chat{"chat",
                             {User(), {"id_club", clubId}, {"id", lastMessageId}, Token()},
                             {"id", "id_user", "message", "time"}};
  // None marks a failed fetch, so a caller can tell it from an empty list.
  co_return ReadListUnlessFailed<MessageData>(co_await MakeRequestAsync(Query(chat)), "chat");
}

Task<bool> SendMessage(std::string message, int clubId) {
  const QuerySubSection send =
      AsPlayer("chatMessage", {{"message", message}, {"id_club", clubId}}, {"result"});
  const GraphQLResponse response = co_await MakeRequestAsync(Mutation(send));
  // The message may have been posted although the answer also carries errors.
  LogErrors(response);
  // Reads the result without calling Check, so this can be true even when errors were logged.
  co_return response.GetDataMemberAs<bool>("chatMessage", "result");
}

}  // namespace game::ServerApi
