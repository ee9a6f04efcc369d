/*
 * Builds the GraphQL requests of the account and turns their answers into records. Small
 * generators describe the queries for profile, resorts, medals and tasks, so that a single read
 * and the combined start-up load can share one field list. The combined load gives its sections
 * aliases, and the parser has to read back exactly those names. Settings, notification reports and
 * consent go out as fixed documents whose variables are bound by name. Looking up and creating an
 * account work from the device's identity, since the user's id and token are only known from their
 * answers.
 */
#include "game/core/profile/account_api.h"

#include "game/collection/cards/card_api.h"
#include "game/platform/player_identification.h"
#include "game/prelude.h"
#include "game/server/server_api.h"

namespace game::ServerApi {
namespace {

constexpr int REGISTRATION_PLATFORM = 4;

// GraphQL binds variables by name, so the names after the dollar signs must stay the ones that
// `ChangeUserSettingsAsync` passes.
constexpr auto USER_SETTINGS =
    R"(mutation user_settings_mutation($id_user: Int, $column_name: String, $column_value: String, $sec_token: String) {
  user_settings_mutation(id_user: $id_user, column_name: $column_name, column_value: $column_value, sec_token: $sec_token) {
    column_name
    column_value
    result
  }
})";

constexpr auto TRACK_NOTIFICATION =
    R"(query track_notification($id_user: Int, $id_notification: Int, $sec_token: String) {
  track_notification(id_user: $id_user, id_notification: $id_notification, sec_token: $sec_token) {
    result
  }
})";

constexpr auto SET_GDPR = R"(mutation setGdpr($id_user:Int, $sec_token: String, $agreement: Boolean)
{
  set_gdpr(id_user:$id_user, sec_token: $sec_token, agreement: $agreement)
  {
    result
  }
})";

// A GraphQL server sends only the fields that were asked for, so a new member of `ProfileData`
// needs its name in this list as well as in the record.
QuerySubSection GenerateProfileQuery() {
  return {"user_profile",
          {User(), Token()},
          {"username", "country", "level", "experience", "activity_chest_points", "activity_chest_milestone",
           "money", "gems", "chests_1", "chests_2", "chests_3", "chests_4", "videoAdsVariant", "id_club",
           "club_status", "progress_group", "interstitial_ads"}};
}

QuerySubSection GenerateResortQuery() {
  return {"unlockResort", {User(), Token()}, {"id_resort"}};
}

// A row holds the amount for a resort in a track mode. `Profile` adds the rows up to one total per
// mode.
QuerySubSection GenerateResortMedalsQuery() {
  return {"trackChallenge", {User(), Token()}, {"id_resort", "amount", "track_mode"}};
}

QuerySubSection GenerateTasksQuery() {
  return {"task", {User(), {"action", "action"}, Token()}, {"id_track", "num_task"}};
}

// Tells "no account" from "lookup failed". A usable answer whose `user` is an explicit null
// becomes a default record, so `id_user` is 0 and the start-up goes on without a player. Other
// answers go through `ReadFirst`; when that gives none, the profile loading throws.
std::optional<FetchUserData> ProcessFetchUserResponse(const GraphQLResponse& response) {
  if (response.IsUsable()) {
    const auto user = response.GetPrimitiveDataAsToken("user");
    if (user && user->IsNull()) return FetchUserData();
  }
  return ReadFirst<std::optional<FetchUserData>>(response, "user");
}

// The profile decides whether the load counts at all: without it the lists are dropped too, so a
// caller never gets lists without a profile. The names read here are the aliases set in
// `GetPlayerData`, not the server's own field names, and both places must change together.
std::optional<PlayerData> ProcessPlayerDataResponse(const GraphQLResponse& response) {
  const auto profile = ReadFirst<std::optional<ProfileData>>(response, "profile");
  if (!profile) return std::nullopt;
  return PlayerData{.profileData = *profile,
                    .resorts = response.GetDataListAs<ResortData>("resorts"),
                    .tasks = response.GetDataListAs<ResortCompletedTask>("tasks"),
                    .resortMedals = response.GetDataListAs<DefinitionResortUnlock>("medals"),
                    .cards = response.GetDataListAs<CardData>("cards"),
                    .skills = response.GetDataListAs<SkillData>("skills")};
}

}  // namespace

Task<std::optional<FetchUserData>> FetchUserAsync() {
  const Arguments identity = co_await PlayerIdentification::GetDataAsync();
  const QuerySubSection user{"user", identity, {"id_user", "sec_token", "welcome_message", "consent"}};
  co_return ProcessFetchUserResponse(co_await MakeRequestAsync(Query(user)));
}

// The strings are taken by value because a coroutine keeps its parameters, but not what a
// reference points to, while it is suspended. Both are read only after the identity has arrived.
Task<RegisterData> RegisterNewUserAsync(std::string userName, std::string country) {
  using namespace PlayerIdentification;
  Arguments arguments = co_await GetDataAsync();
  arguments.push_back({"username", userName});
  arguments.push_back({"country", country});
  if (groupId != NO_GROUP) arguments.push_back({"id_group", groupId});
  arguments.push_back({"reg_platform", REGISTRATION_PLATFORM});
  // This case is only logged. The registration still goes out, so a late attribution SDK does not
  // keep the player from getting an account.
  if (groupId == GROUP_NOT_REPORTED) {
    Log::Error(
        "The group id is 0, because the attribution SDK was not started before the new user was created");
  }
  const QuerySubSection create{"createUser", arguments, {"id_user", "errors", "sec_token"}};
  co_return Read<RegisterData>(co_await MakeRequestAsync(Mutation(create)), "createUser");
}

Task<std::optional<ProfileData>> GetProfileAsync() {
  co_return ReadFirst<std::optional<ProfileData>>(co_await MakeRequestAsync(Query(GenerateProfileQuery())),
                                                  "user_profile");
}

// One request carries all six sections, so start-up waits for a single answer. The card and skill
// generators take their alias as an argument, where the others get it through `Aliased`.
Task<std::optional<PlayerData>> GetPlayerData() {
  const GraphQLRequest request =
      CreateMultiquery({GenerateProfileQuery().Aliased("profile"), GenerateResortQuery().Aliased("resorts"),
                        GenerateResortMedalsQuery().Aliased("medals"), GenerateTasksQuery().Aliased("tasks"),
                        GenerateCardsQuery("cards"), GenerateSkillsQuery("skills")});
  co_return ProcessPlayerDataResponse(co_await MakeRequestAsync(request));
}

Task<std::optional<std::vector<DefinitionResortUnlock>>> GetResortMedalsAsync() {
  co_return Read<std::optional<std::vector<DefinitionResortUnlock>>>(
      co_await MakeRequestAsync(Query(GenerateResortMedalsQuery())), "trackChallenge");
}

Task<std::optional<std::vector<ResortCompletedTask>>> GetCompletedTasksAsync() {
  co_return Read<std::optional<std::vector<ResortCompletedTask>>>(
      co_await MakeRequestAsync(Query(GenerateTasksQuery())), "task");
}

// `columnName` is passed on unchanged and must be a name that the server knows. Errors in the
// answer are logged and not returned, so the caller cannot tell from the result whether the
// setting was kept.
Task<> ChangeUserSettingsAsync(std::string columnName, std::string columnValue) {
  const Arguments variables{User(), {"column_name", columnName}, {"column_value", columnValue}, Token()};
  LogErrors(co_await MakeRequestAsync(Document(USER_SETTINGS, variables)));
}

Task<> TrackNotificationAsync(int notificationId) {
  const Arguments variables{User(), {"id_notification", notificationId}, Token()};
  LogErrors(co_await MakeRequestAsync(Document(TRACK_NOTIFICATION, variables)));
}

Task<bool> SetGDPRAsync(bool agreement, ActionKey key) {
  const GraphQLRequest request = Document(SET_GDPR, {User(), Token(), {"agreement", agreement}});
  co_return ReadResult(co_await MakeRequestAsync(request, {.key = std::move(key), .first = true}),
                       "set_gdpr");
}

Task<> FreerideNotification() {
  const QuerySubSection unset{"unset_game_notification",
                              {User(), {"destination", "freeride_unlock"}, Token()},
                              {"FreerideNotification"}};
  LogErrors(co_await MakeRequestAsync(Mutation(unset)));
}

}  // namespace game::ServerApi
