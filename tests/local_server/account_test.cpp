/*
 * Checks what the server accepts, refuses and remembers for an account, by sending it operations
 * as the game would and reading the answers. `Arrange` puts the player into a known state and
 * `now` is the clock that a test moves by hand. Refusals are followed by a look at what was
 * stored, where a wrong answer alone would not show the harm.
 */
#include "local_server/server_fixture.h"

namespace local_server {
namespace {

using AccountTest = ServerTest;

TEST_F(AccountTest, RefusesANameWithATextKey) {
  std::string twentyAccents;
  for (int i = 0; i < 20; ++i) twentyAccents += "é";
  // Length is counted in characters: "é" takes two bytes and is still too short, and twenty of
  // them fit where a 21st character does not. Blanks do not count, and a name in use is taken in
  // any casing. The one accepted name is last, as all cases share a device id.
  const std::vector<std::pair<std::string, Json>> cases{
      {"   ", "NameTooShort"}, {"é", "NameTooShort"},   {twentyAccents + "e", "NameTooLong"},
      {"a\nb", "NameInvalid"}, {"tESTER", "NameTaken"}, {twentyAccents, nullptr}};
  for (const auto& [name, refusal] : cases) {
    // `dump` adds the quotes and escapes the line break, so that the name reaches the server whole
    // instead of breaking the query.
    const Json answer =
        Ask(fmt::format(R"(createUser(duid: "new", country: "GBR", username: {}))", Json(name).dump()),
            "id_user errors");
    EXPECT_EQ(answer["errors"], refusal) << name;
    // Exactly one of the two is null: either a text key or a new player.
    EXPECT_EQ(answer["id_user"].is_null(), !refusal.is_null()) << name;
  }
}

TEST_F(AccountTest, StoresOnlyTheKnownSettings) {
  Ask(R"(user_settings_mutation(column_name: "lang", column_value: "de"))", "result");
  EXPECT_EQ(Ask(R"(user_settings_mutation(column_name: "gems", column_value: "999"))", "result"),
            Result(false));
  EXPECT_THAT(State().settings, testing::ElementsAre(testing::Pair("lang", "de")));
}

TEST_F(AccountTest, KeepsRemoteLogRecordsWithoutTheDeviceId) {
  // {"device_token":"x","n":1}
  const std::string record = "eyJkZXZpY2VfdG9rZW4iOiJ4IiwibiI6MX0=";
  const auto send = [&](const char* table, const std::string& base64) {
    // The alias `log` names the answer's field, and doubled braces come out of the formatting as
    // single ones.
    return Response(R"(log: addKeyPerformanceIndicator(table: "{}", json_data: "{}") {{ result }})", table,
                    base64);
  };
  // An unknown table fails the whole query, while a bad record for a known one merely answers
  // false.
  EXPECT_TRUE(send("users", record).contains("errors"));
  EXPECT_EQ(send("__appsflyer_log", "not Base64")["data"]["log"], Result(false));
  EXPECT_EQ(send("__appsflyer_log", record)["data"]["log"], Result(true));
  EXPECT_THAT(RemoteLog(server, "__appsflyer_log"), testing::ElementsAre(R"({"n":1})"));
}

TEST_F(AccountTest, ALateTutorialStepDoesNotUndoALaterOne) {
  Arrange({.tutorialStep = 0});
  // 4 is taken although it skips steps, 3 would go back, and 99 is ignored as well, so 4 remains.
  for (const int step : {4, 3, 99}) Ask(fmt::format("updateTutorial(id_step: {})", step), "result");
  EXPECT_EQ(Ask("userTutorial", "id_step"), R"([{"id_step": 4}])"_json);
}

TEST_F(AccountTest, BadgesFollowTheState) {
  const auto badges = [&] {
    std::map<int, int> counts;
    for (const Json& row : Ask("game_notification", "type_group total_notifications")) {
      counts[row["type_group"]] = row["total_notifications"];
    }
    return counts;
  };
  Arrange({.chests = {{1, 10}}});
  // The whole map is compared, so a badge that should have gone fails the test like one that is
  // missing.
  EXPECT_EQ(badges(), (std::map<int, int>{{1, 1}, {3, 1}, {8, 1}}));

  now += 10;
  Ask("updateItem(id_card: 52)", "result");
  Ask(R"(unset_game_notification(destination: "freeride_unlock"))", "FreerideNotification");
  EXPECT_EQ(badges(), (std::map<int, int>{{1, 1}, {2, 1}, {5, 1}}));
}

TEST_F(AccountTest, InterstitialsStartAfterTheTutorialAndRememberTheirOffer) {
  const auto flags = [&] { return Ask("user_profile", "interstitial_ads")[0]["interstitial_ads"]; };
  Arrange({.tutorialStep = 12});
  EXPECT_EQ(flags(), 0);
  Arrange({.tutorialStep = 13});
  EXPECT_EQ(flags(), 1);
  EXPECT_EQ(Ask(R"(add_offer(payment_mobile_packes: "qv_interstitial_ads"))", "result"), Result(true));
  // The 1 from the finished tutorial stays and the offer adds 2, which makes 3.
  EXPECT_EQ(flags(), 3);
}

}  // namespace
}  // namespace local_server
