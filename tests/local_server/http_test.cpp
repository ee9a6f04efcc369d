/*
 * Runs a real server on a local port and talks to it through an HTTP client, covering accounts,
 * repeated requests, maintenance, restarts, bundle downloads and deliberately spoiled answers.
 * Most tests register a player with REGISTER, build further documents from the returned id and
 * token, and compare both the answer and the player's stored state. Requests sent with an
 * Idempotency-Key go through PostWithKey, and the tests around it pin down when an earlier answer
 * is given again and when the work is done anew.
 */
#include <future>

#include <httplib.h>

#include "local_server/server_fixture.h"

namespace local_server {
namespace {

using testing::HasSubstr;

const std::string BUNDLES = "/images/Quorvane/AssetBundle15/Android/";
const std::string REGISTER =
    R"(mutation { createUser(duid: "phone-1", username: " Zoë ", country: "SVK") { id_user errors sec_token } })";
const std::string LOOK_UP = R"({ user(duid: "phone-1") { id_user sec_token consent } })";

/// A server that has read its tables, as one that has answered before has. The first answer would read them,
/// which with the sanitizers on a busy machine takes longer than a client here waits for it.
struct ReadServer : LocalServer {
  explicit ReadServer(Options options = {}) : LocalServer(std::move(options)) { LoadContent(); }
};

// Hands back the raw result, empty when the connection fails, so that tests of dropped answers and
// stopped servers can inspect it. Send is for the tests that expect an answer.
httplib::Result Post(const LocalServer& server, const std::string& document) {
  return httplib::Client(server.Url()).Post("/graphql", Json{{"query", document}}.dump(), "application/json");
}

// A GraphQL error also comes with status 200, so it does not throw here; callers look under
// "errors" themselves.
Json Send(const LocalServer& server, const std::string& document) {
  const httplib::Result result = Post(server, document);
  if (!result || result->status != 200) throw std::runtime_error("No answer with status 200");
  return Json::parse(result->body);
}

// Each value is written with dump, which quotes strings and turns a null token into the literal
// null, so tests can pass wrong or absent credentials the same way as good ones.
std::string ProfileQuery(const Json& account) {
  return fmt::format("{{ user_profile(id_user: {}, sec_token: {}) {{ username money }} }}",
                     account.at("id_user").dump(), account.at("sec_token").dump());
}

TEST(Http, AnAccountOutlivesTheServerAndItsSecretsAreNotStored) {
  const ScratchFolder data;
  Json registered;
  {
    // The inner block destroys the first server before its database file is read and before a
    // second server opens the same folder.
    ReadServer server({.dataDir = data.path});
    EXPECT_EQ(Send(server, LOOK_UP), R"({"data": {"user": null}})"_json);
    registered = Send(server, REGISTER)["data"]["createUser"];
  }
  std::stringstream database;
  database << std::ifstream(data.path / "server.db").rdbuf();
  // Finding the name shows that the search does reach stored text, which gives the two absences
  // below their meaning.
  EXPECT_TRUE(database.str().find("Zoë") != std::string::npos);
  EXPECT_TRUE(database.str().find(registered["sec_token"].get<std::string>()) == std::string::npos);
  EXPECT_TRUE(database.str().find("phone-1") == std::string::npos);

  const ReadServer server({.dataDir = data.path});
  EXPECT_EQ(Send(server, ProfileQuery(registered)),
            R"({"data": {"user_profile": [{"username": "Zoë", "money": 200}]}})"_json);
  EXPECT_EQ(Send(server, LOOK_UP)["data"]["user"][0]["id_user"], registered["id_user"]);
  // Registering a known phone again gives back the same player instead of making a second one,
  // even though the phone's identifier is not in the file as plain text.
  EXPECT_EQ(Send(server, REGISTER)["data"]["createUser"]["id_user"], registered["id_user"]);
}

TEST(Http, OnlyAWrongPairOfIdAndTokenIsUnauthorized) {
  ReadServer server;
  const int other = CreatePlayer(server, "phone-2");
  const Json account = Send(server, REGISTER)["data"]["createUser"];
  const auto error = [&](const Json& id, const Json& token) {
    // On a successful answer the missing "errors" key is created as null in the temporary, and the
    // lookups below it give null too. That is why the good pair is compared with nullptr.
    return Send(server, ProfileQuery({{"id_user", id}, {"sec_token", token}}))["errors"][0]["message"];
  };
  EXPECT_EQ(error(account["id_user"], account["sec_token"]), nullptr);
  EXPECT_EQ(error(other, account["sec_token"]), "Unauthorized");
  EXPECT_EQ(error(other, nullptr), "Unauthorized");
  EXPECT_EQ(error(-1, nullptr), "Not registered");
  // Once the token has been replaced, the one handed out at registration must stop working,
  // although the id still belongs to a player.
  ReplaceToken(server, account["id_user"]);
  EXPECT_EQ(error(account["id_user"], account["sec_token"]), "Unauthorized");
}

TEST(Http, ARequestThatFailsHalfWayChangesNothing) {
  const ReadServer server;
  // createUser comes first and is valid by itself, so only undoing the whole request explains that
  // the lookup afterwards finds no user.
  const Json response = Send(
      server,
      R"(mutation { createUser(duid: "phone-1", username: "Zoe", country: "SVK") { id_user } oops { a } })");
  EXPECT_EQ(response, R"({"errors": [{"message": "Unknown operation oops"}]})"_json);
  EXPECT_EQ(Send(server, LOOK_UP)["data"]["user"], nullptr);
}

httplib::Result PostWithKey(const LocalServer& server, const std::string& key, const std::string& document) {
  return httplib::Client(server.Url())
      .Post("/graphql", {{"Idempotency-Key", key}}, Json{{"query", document}}.dump(), "application/json");
}

// One purchase costs 60 gems, as the balances in the tests show: 150 becomes 90, then 30, and a
// third is refused.
std::string BuyQuery(const Json& account) {
  return fmt::format(
      R"(mutation {{ premium_action(id_user: {}, sec_token: {}, action: "buy_game",
                    payment_mobile_packes: "qv_coin_chest_01") {{ result }} }})",
      account["id_user"].dump(), account["sec_token"].dump());
}

// The name and value are placed between quotes without escaping, so callers must pass text that
// holds no quote or backslash.
std::string SettingQuery(const Json& account, const std::string& name, const std::string& value) {
  return fmt::format(
      R"(mutation {{ user_settings_mutation(id_user: {}, sec_token: {}, column_name: "{}", column_value: "{}") {{
                    result column_value }} }})",
      account["id_user"].dump(), account["sec_token"].dump(), name, value);
}

// Counts the rows of all players together, so a test with two players has to add up what it
// expects from both.
int KeptAnswers(LocalServer& server) {
  int kept = 0;
  server.Transact(
      [&](Context& context) { kept = context.db.Value("SELECT COUNT(*) FROM kept_answers").value(); });
  return kept;
}

TEST(Http, ARequestSentAgainWithItsKeyGetsItsFirstAnswerAndIsNotDoneAgain) {
  auto now = std::chrono::system_clock::now();
  // The clock captures now by reference, so adding to now later in the test moves the server's
  // time without waiting.
  ReadServer server({.wallClock = [&] { return now; }});
  const Json account = Send(server, REGISTER)["data"]["createUser"];
  ChangePlayer(server, account["id_user"], {.gems = 150});
  const std::string buy = BuyQuery(account);
  const auto post = [&](const std::string& key, const std::string& document) {
    const auto result = PostWithKey(server, key, document);
    // front takes the answer of the single operation whatever its name is. The gems are read after
    // the request, so each pair shows the answer together with what it cost.
    return std::pair(Json::parse(result->body)["data"].front(), ReadPlayer(server, account["id_user"]).gems);
  };
  const Json bought = R"({"result": true})"_json;
  const Json refused = R"({"result": false})"_json;

  EXPECT_EQ(post("a", buy), std::pair(bought, 90));
  EXPECT_EQ(post("a", buy), std::pair(bought, 90)) << "the same request again";
  EXPECT_EQ(post("b", buy), std::pair(bought, 30));
  EXPECT_EQ(post("b", buy), std::pair(bought, 30));
  // Key c is new and only 30 gems are left, so this is a true refusal. Sending the same key after
  // a refill shows that the refusal was not kept.
  EXPECT_EQ(post("c", buy), std::pair(refused, 30));
  ChangePlayer(server, account["id_user"], {.gems = 60});
  EXPECT_EQ(post("c", buy), std::pair(bought, 0)) << "a refusal changed nothing, so it is asked afresh";

  ChangePlayer(server, account["id_user"], {.gems = 60});
  // The refill to 60 allows exactly one more purchase, so a balance of 0 proves that key a was
  // treated as new, while a kept answer would have left 60.
  now += std::chrono::days(1);
  EXPECT_EQ(post("a", buy), std::pair(bought, 0)) << "a key is kept for a day";
  ChangePlayer(server, account["id_user"], {.gems = 60});
  EXPECT_EQ(post("", buy), std::pair(bought, 0));
  EXPECT_EQ(post("", buy), std::pair(refused, 0)) << "a request without a key is done each time";

  // Answers that hold a token, the player's own or their push token, are never kept.
  const std::string token = post("s", REGISTER).first.at("sec_token");
  // This uses the token that the keyed registration just returned, the same one that is searched
  // for in the table below.
  const Json signedIn = {{"id_user", account["id_user"]}, {"sec_token", token}};
  EXPECT_EQ(post("p", SettingQuery(signedIn, "fcm_device_token", "push-7f3a")).first.at("column_value"),
            "push-7f3a");
  // instr looks for the secret anywhere within a stored answer, so it would be found even deep
  // inside the JSON text.
  server.Transact([&](Context& context) {
    for (const char* secret : {token.c_str(), "push-7f3a"})
      EXPECT_FALSE(context.db.Exists("SELECT 1 FROM kept_answers WHERE instr(answer, ?) > 0", secret))
          << secret;
  });
}

TEST(Http, AKeptAnswerGoesOnlyToItsPlayerWithAGoodTokenAndTheSameDocument) {
  ReadServer server;
  const Json account = Send(server, REGISTER)["data"]["createUser"];
  const int other = CreatePlayer(server, "phone-2", {.gems = 150});
  ChangePlayer(server, account["id_user"], {.gems = 150});
  const std::string buy = BuyQuery(account);
  ASSERT_EQ(PostWithKey(server, "a", buy)->body, R"({"data":{"premium_action":{"result":true}}})");

  const auto gems = [&] { return ReadPlayer(server, account["id_user"]).gems; };
  // All three reuse the key of a purchase that succeeded. The first changes the document under
  // good credentials and gets 422. The other two have a wrong id or no token and must be turned
  // away before any kept answer is considered.
  const std::vector<std::tuple<std::string, std::string, int, std::string>> cases{
      {"a", ProfileQuery(account), 422, "The Idempotency-Key was sent before with another request"},
      {"a", BuyQuery({{"id_user", other}, {"sec_token", account["sec_token"]}}), 200, "Unauthorized"},
      {"a", BuyQuery({{"id_user", account["id_user"]}, {"sec_token", nullptr}}), 200, "Unauthorized"},
  };
  for (const auto& [key, document, status, error] : cases) {
    const auto result = PostWithKey(server, key, document);
    EXPECT_EQ(result->status, status) << document;
    EXPECT_EQ(Json::parse(result->body)["errors"][0]["message"], error) << document;
  }
  // Only the first purchase was charged, 150 - 60 = 90, and the player whose id was borrowed still
  // has everything.
  EXPECT_EQ(gems(), 90);
  EXPECT_EQ(ReadPlayer(server, other).gems, 150);

  ReplaceToken(server, account["id_user"]);
  EXPECT_EQ(Json::parse(PostWithKey(server, "a", buy)->body)["errors"][0]["message"], "Unauthorized")
      << "a revoked token";
}

// A game whose answer was lost, and whose repeats were refused on the way, asks what the server answered.
TEST(Http, AKeptAnswerCanBeLookedUpByItsPlayerAlone) {
  ReadServer server;
  const Json account = Send(server, REGISTER)["data"]["createUser"];
  const int other = CreatePlayer(server, "phone-2");
  // CreatePlayer returns only an id, so ReplaceToken supplies the token with which this player can
  // sign requests.
  const Json otherAccount = {{"id_user", other}, {"sec_token", ReplaceToken(server, other)}};
  ChangePlayer(server, account["id_user"], {.gems = 150});
  const std::string answer = PostWithKey(server, "a", BuyQuery(account))->body;
  PostWithKey(server, "p", ProfileQuery(account));
  // Gives either the error message or the kept answer, so one comparison covers both outcomes;
  // null means that no answer is known for this player and key.
  const auto lookUp = [&](const Json& player, const std::string& key) {
    const Json response =
        Send(server, fmt::format(R"(query {{ keptAnswer(id_user: {}, sec_token: {}, key: "{}")
                                                                 {{ answer }} }})",
                                 player["id_user"].dump(), player["sec_token"].dump(), key));
    return response.contains("errors") ? response["errors"][0]["message"]
                                       : response["data"]["keptAnswer"]["answer"];
  };
  // The kept answer is the complete response body as text, so it must equal what the first send
  // received, character for character.
  EXPECT_EQ(lookUp(account, "a"), answer);
  EXPECT_EQ(lookUp(account, "b"), nullptr) << "never sent";
  EXPECT_EQ(lookUp(account, "p"), nullptr) << "a request that changed nothing is not kept";
  EXPECT_EQ(lookUp(otherAccount, "a"), nullptr) << "another player's key";
  EXPECT_EQ(lookUp({{"id_user", account["id_user"]}, {"sec_token", "forged"}}, "a"), "Unauthorized");
  EXPECT_EQ(ReadPlayer(server, account["id_user"]).gems, 90);
}

TEST(Http, EightSendsOfOneKeyAtOnceChargeOnce) {
  ReadServer server;
  const Json account = Send(server, REGISTER)["data"]["createUser"];
  ChangePlayer(server, account["id_user"], {.gems = 150});
  // Futures from std::async wait for their thread when destroyed. The vector is declared after the
  // server and the account, so it goes first, and no thread outlives what it captured, even if the
  // test ends early.
  std::vector<std::future<std::string>> sends;
  for (int send = 0; send < 8; ++send) {
    sends.push_back(
        std::async(std::launch::async, [&] { return PostWithKey(server, "a", BuyQuery(account))->body; }));
  }
  // All eight get the successful answer. The 150 gems would pay for only two separate purchases,
  // so charging each send would show up both in refusals and in the balance.
  for (auto& send : sends) EXPECT_EQ(send.get(), R"({"data":{"premium_action":{"result":true}}})");
  EXPECT_EQ(ReadPlayer(server, account["id_user"]).gems, 90);
}

TEST(Http, APlayerKeepsTheirLatestThousandAnswers) {
  ReadServer server;
  const Json account = Send(server, REGISTER)["data"]["createUser"];
  const int other = CreatePlayer(server, "phone-2");
  const Json otherAccount = {{"id_user", other}, {"sec_token", ReplaceToken(server, other)}};
  PostWithKey(server, "theirs", SettingQuery(otherAccount, "lang", "de"));
  for (int change = 1; change <= 1200; ++change) {
    const auto result =
        PostWithKey(server, std::to_string(change), SettingQuery(account, "lang", std::to_string(change)));
    ASSERT_EQ(result->status, 200);
  }
  // The player's changes 201 to 1200 make 1000 rows, and the other player's single answer makes
  // 1001.
  EXPECT_EQ(KeptAnswers(server), 1001);
  // The value 1201 differs from what was first sent under either key, so a remembered key answers
  // 422 and a forgotten one 200. Key 201 is tried first because the request under key 200 is kept
  // afresh and would push the oldest answer out.
  EXPECT_EQ(PostWithKey(server, "201", SettingQuery(account, "lang", "1201"))->status, 422);
  EXPECT_EQ(PostWithKey(server, "200", SettingQuery(account, "lang", "1201"))->status, 200)
      << "an answer that went is no longer known";
  EXPECT_EQ(PostWithKey(server, "theirs", SettingQuery(otherAccount, "lang", "fr"))->status, 422)
      << "another player's answers stay";
}

TEST(Http, MaintenanceFollowsTheSettingsFile) {
  const ScratchFolder data;
  const ReadServer server({.dataDir = data.path});
  // Each edit is stamped one second later than the one before, so two quick edits cannot share a
  // modification time and go unnoticed.
  auto edit = [&, time = std::filesystem::file_time_type::clock::now()](const char* text) mutable {
    data.Write("settings.yaml", text);
    std::filesystem::last_write_time(data.path / "settings.yaml", time += std::chrono::seconds(1));
  };
  EXPECT_FALSE(Send(server, LOOK_UP).contains("maintenance"));
  edit("maintenance: Back at two");
  EXPECT_EQ(Send(server, R"({ appInfo(name: "maintenance") { value } })"),
            R"({"data": {"appInfo": [{"value": "Back at two"}]}})"_json);
  // The bracket is never closed, so the file is not valid YAML. The last readable setting has to
  // stay in force while somebody is still editing.
  edit("maintenance: [half written");
  EXPECT_EQ(Send(server, LOOK_UP)["maintenance"], "Back at two");
}

TEST(Http, ComesBackOnItsPortAndSharesItWithNobody) {
  ReadServer server;
  const std::string url = server.Url();
  // The port is the text after the last colon of the address. A second server asking for it must
  // fail instead of splitting the connections with the first.
  EXPECT_THROW(LocalServer({.port = std::stoi(url.substr(url.rfind(':') + 1))}), std::runtime_error);
  server.Stop();
  EXPECT_EQ(Post(server, LOOK_UP).error(), httplib::Error::Connection);
  server.Start();
  EXPECT_EQ(server.Url(), url);
  EXPECT_TRUE(Post(server, LOOK_UP));
}

/// The longest queue of connections waiting to be accepted, as `ss` reports it for a listening socket.
int ListenQueue(const LocalServer& server) {
  const std::string url = server.Url();
  // The flags restrict ss to listening TCP sockets, with numeric ports and no header, so the first
  // line read is already the socket itself.
  const std::string command = fmt::format("ss -ltnH 'sport = :{}'", url.substr(url.rfind(':') + 1));
  std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), pclose);
  std::array<char, 256> line{};
  // Without ss or without a matching socket the result is 0, which fails the tests instead of
  // passing them by accident.
  if (!output || !fgets(line.data(), line.size(), output.get())) return 0;
  std::string state;
  int waiting = 0, queue = 0;
  // For a listening socket the second column is the number of connections waiting now and the
  // third is the limit. A line starting "LISTEN 0 128" gives 128.
  std::istringstream(line.data()) >> state >> waiting >> queue;
  return queue;
}

TEST(Http, LetsManyConnectionsWaitToBeAccepted) {
  LocalServer server;
  EXPECT_GE(ListenQueue(server), 128);
  // A restart opens a new listening socket, so the queue length has to be set again and is checked
  // a second time.
  server.Stop();
  server.Start();
  EXPECT_GE(ListenQueue(server), 128);
}

TEST(Http, ServesBundlesInRangesAndNothingOutsideTheContent) {
  const ScratchFolder content;
  for (const char* file :
       {"bundles/Android", "bundles/Android.hash", "pictures/shop/gems.png", "tables/secret"}) {
    content.Write(file, "x");
  }
  content.Write("bundles/peak", "0123456789");
  content.Write("bundles/peak.hash", "abc");
  const LocalServer server({.contentDir = content.path});
  httplib::Client client(server.Url());

  // Only peak is listed, although the folder also holds a file named Android with its hash. The
  // size is the ten bytes written above.
  EXPECT_EQ(Json::parse(client.Get(BUNDLES + "bundleinfo.php?17")->body),
            R"({"bundleInfo": [{"name": "peak", "hash": "abc", "size": 10, "dependencies": []}]})"_json);
  // The ten bytes have offsets 0 to 9, so "7-" gives 789, "8-99" is cut to 89, and "10-" starts
  // past the end and gets 416. The later paths try to leave the folder by encoded dots and by an
  // absolute path, to end the name early with a zero byte, and to exceed the length of a file
  // name.
  const std::vector<std::tuple<std::string, std::string, int, std::string>> cases{
      {BUNDLES + "peak?17", "", 200, "0123456789"},
      {BUNDLES + "peak", "bytes=7-", 206, "789"},
      {BUNDLES + "peak", "bytes=8-99", 206, "89"},
      {BUNDLES + "peak", "bytes=10-", 416, ""},
      {BUNDLES + "valley", "bytes=1-", 404, ""},
      {"/images/Quorvane/shop/gems.png", "", 200, "x"},
      {"/images/Quorvane/%2e%2e/tables/secret", "", 404, ""},
      {"/images/Quorvane/" + (content.path / "tables/secret").string(), "", 404, ""},
      {BUNDLES + "peak%00.hash", "", 404, ""},
      {BUNDLES + std::string(5000, 'a'), "", 404, ""},
  };
  for (const auto& [path, range, status, body] : cases) {
    const auto result =
        client.Get(path, range.empty() ? httplib::Headers() : httplib::Headers{{"Range", range}});
    ASSERT_TRUE(result) << path;
    EXPECT_EQ(std::pair(result->status, result->body), std::pair(status, body)) << path << ' ' << range;
  }
}

TEST(Http, SpoilsAnswersAsATestAsks) {
  ReadServer server;
  Traffic& traffic = server.traffic();
  // Faults for one operation are used up in the order they are added, one for each request, so the
  // three REGISTER posts below meet them in turn.
  traffic.Spoil("createUser", {.drop = true});
  traffic.Spoil("createUser", Fault::Error("No"));
  traffic.Spoil("createUser", {.truncateAt = 5});
  EXPECT_FALSE(Post(server, REGISTER));
  EXPECT_EQ(Send(server, REGISTER)["errors"][0]["message"], "No");
  // Neither the dropped request nor the one answered with an error has created the account.
  EXPECT_EQ(Send(server, LOOK_UP)["data"]["user"], nullptr);
  // Here the request is carried out and only its answer is cut off, as the later lookup shows by
  // finding a token.
  EXPECT_FALSE(Post(server, REGISTER));
  EXPECT_EQ(traffic.Count("createUser"), 3);
  EXPECT_EQ(traffic.Answered("createUser"), 2) << "the dropped one is not";

  traffic.Spoil("", {.hold = true});
  auto held = std::async(std::launch::async, [&] { return Send(server, LOOK_UP); });
  while (traffic.Count("user") < 2) std::this_thread::yield();
  // Count rises when a request arrives, and one lookup came before, so reaching 2 means that this
  // one is inside the server. Only then does the timeout prove that it is being held.
  EXPECT_EQ(held.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  EXPECT_EQ(traffic.Answered("user"), 1);
  // The release has to come before get, which would otherwise wait forever for the held answer.
  traffic.Release();
  EXPECT_THAT(held.get().dump(), HasSubstr("sec_token"));
  EXPECT_EQ(traffic.Answered("user"), 2);
}

}  // namespace
}  // namespace local_server
