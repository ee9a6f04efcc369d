/*
 * Follows requests to the local server through ServerApi, from the gate that spaces their starts
 * to the readers that take values from the answers. Tests spoil chosen answers through Traffic(),
 * let game time run, and then act as the player on the connection panel or a dialog. A failed
 * request waits behind the panel and goes out again on retry, a cancelled one throws, and a
 * refused one is asked again a limited number of times. The running count, the panels, the errors
 * taken and the server's remote logs show the outcome.
 */
#include "engine/ui/text.h"
#include "game/core/data_manipulator.h"
#include "game/core/game_manager.h"
#include "game/core/startup/ui_maintenance_screen.h"
#include "game/server/connection_panel.h"
#include "game/server/server_api.h"
#include "game/server/waiting_for_server_panel.h"
#include "game/ui/dialogs/modal_window.h"
#include "local_server/arrangements.h"
#include "support/online_test.h"

namespace game {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

struct Row {
  int id = 0;

  RECORD(id)
};

// The name of this function is part of the expected error texts, FAILED QUERY Ask(), so renaming
// it breaks those tests.
Task<GraphQLResponse> Ask(ServerApi::RequestOptions options = {}) {
  return ServerApi::MakeRequestAsync(ServerApi::Query({"appInfo", {{"name", ""}}, {"name", "value"}}),
                                     options);
}

/// An ask of an action that the server refuses, perhaps after an answer that it could not confirm.
Task<bool> Refuse(ServerApi::ActionKey key, std::vector<std::string>* keys, bool unconfirmed) {
  keys->push_back(key.text);
  // The key is passed by value, yet the mark must reach AskUntilAgreed, which chooses its closing
  // words by it.
  key.SetUnconfirmed(unconfirmed);
  co_return false;
}

class RequestPipeline : public OnlineTest {
 protected:
  GraphQLResponse Answer(const std::string& body) {
    // The fault has to be in place before the request goes out, so it is set first and then met by
    // this one Ask.
    Traffic().Spoil("appInfo", {.body = body});
    return Await(Ask());
  }
};

TEST_F(RequestPipeline, SpacesTheStartsOfRequests) {
  const Task<GraphQLResponse> first = Ask();
  RunFor(0.1f);
  EXPECT_TRUE(first.IsDone());

  const Task<GraphQLResponse> second = Ask();
  Frames();
  const Task<GraphQLResponse> third = Ask();
  Await(second);
  // The second request ends near 0.53 and the third near 0.96, about the same gap again, although
  // both were asked almost at once. The tolerances cover whole frames and the server's own time.
  EXPECT_NEAR(Time::RealTime(), 0.53, 0.04);
  Await(third);
  EXPECT_NEAR(Time::RealTime(), 0.96, 0.06);
}

TEST_F(RequestPipeline, PostsJsonAndSendsBackTheLastCookie) {
  std::vector<local_server::Exchange> seen;
  Traffic().Observe([&](const local_server::Exchange& exchange) { seen.push_back(exchange); });
  Traffic().Spoil("appInfo", {.headers = {{"Set-Cookie", "session=abc; Path=/"}}});
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Await(Ask()).IsUsable());

  ASSERT_THAT(seen, SizeIs(3));
  EXPECT_EQ(seen[0].body, R"({"query":"query { appInfo (name: \"\") { name value  } }","variables":{}})");
  EXPECT_EQ(seen[0].headers["Content-Type"], "application/json");
  EXPECT_FALSE(seen[0].headers.contains("Cookie"));
  // The value goes back whole, attributes included, and still does so on the third request, two
  // answers after it was set.
  EXPECT_EQ(seen[2].headers["Cookie"], "session=abc; Path=/");
}

TEST_F(RequestPipeline, OneRetryCompletesEveryRequestThatWaitsBehindTheOnePanel) {
  server.Stop();
  // All three fail and wait behind a single panel, so one press has to wake each of them.
  const std::vector<Task<>> requests{Ask(), Ask(), Ask()};
  RunFor(10);
  EXPECT_EQ(ConnectionPanels(), 1);
  EXPECT_THAT(TakeErrors(), testing::AllOf(SizeIs(3), testing::Each(StartsWith("FAILED QUERY Ask() - ["))));

  PressRetry();
  RunFor(10);
  // With the server still down, the retry ends at the same single panel with three new errors, and
  // no request is lost.
  EXPECT_EQ(ConnectionPanels(), 1);
  EXPECT_EQ(ServerApi::RunningRequests(), 3);
  EXPECT_THAT(TakeErrors(), SizeIs(3));

  server.Start();
  PressRetry();
  Await(WhenAll(requests));
  EXPECT_EQ(ConnectionPanels(), 0);
  EXPECT_EQ(ServerApi::RunningRequests(), 0);

  ConnectionPanel::SendConnectionErrors();
  RunFor(1);
  // The panel counts as shown once although it outlived a failed retry, while both presses are
  // counted.
  EXPECT_THAT(RemoteLog(server, "__log_unity_errors"),
              ElementsAre(HasSubstr(R"(Connection failed panel shown: 1\nRetry button pushed: 2\n)")));
  // Sending the report also clears the stored counters, leaving four zeros.
  EXPECT_EQ(DataManipulator::Load<std::vector<int>>(DataManipulator::Storage::DEBUG), std::vector<int>(4));
}

TEST_F(RequestPipeline, AShortOutagePassesUnnoticed) {
  server.Stop();
  const Task<GraphQLResponse> request = Ask();
  // The request's quiet attempts go on for longer than this second, so no panel or error may come
  // of it.
  RunFor(1);
  server.Start();
  EXPECT_TRUE(Await(request).IsUsable());
}

TEST_F(RequestPipeline, ABadAnswerGoesStraightToThePanelAndTheRetryCarriesTheSameKey) {
  std::vector<std::string> keys;
  Traffic().Observe([&](const local_server::Exchange& exchange) {
    keys.push_back(exchange.headers.contains("Idempotency-Key") ? exchange.headers.at("Idempotency-Key")
                                                                : "");
  });
  // Each of these faults comes from a server that was reached. They get no quiet second attempt:
  // the count below rises by exactly one before the panel shows.
  for (const Fault& fault : {Fault{.status = 500}, Fault{.body = ""}, Fault{.body = "null"},
                             Fault{.body = "<html>"}, Fault{.truncateAt = 10}, Fault{.drop = true}}) {
    const int before = Traffic().Count("appInfo");
    Traffic().Spoil("appInfo", fault);
    const Task<GraphQLResponse> request = Ask();
    ASSERT_TRUE(RunUntil(ConnectionPanels));
    EXPECT_EQ(Traffic().Count("appInfo"), before + 1);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    PressRetry();
    EXPECT_TRUE(Await(request).IsUsable());
  }
  // The server may have done the work of the first attempt, and knows the second for the same request.
  ASSERT_THAT(keys, SizeIs(12));
  // Attempts come in pairs, first and retry. Both of a pair carry one key of 32 characters, and
  // the next pair must start with another; reusing a key would make a new request look like a
  // repeat.
  for (size_t attempt = 0; attempt < keys.size(); attempt += 2) {
    EXPECT_THAT(keys[attempt], SizeIs(32));
    EXPECT_EQ(keys[attempt + 1], keys[attempt]);
    if (attempt > 0) EXPECT_NE(keys[attempt], keys[attempt - 1]);
  }
}

TEST_F(RequestPipeline, WithoutTheRetryWindowAFailureGivesTheEmptyResponse) {
  server.Stop();
  const Task<GraphQLResponse> request = Ask({.showRetryWindow = false, .logErrors = false});
  // Checked while the request is still under way: one with these options does not count as
  // running.
  EXPECT_EQ(ServerApi::RunningRequests(), 0);
  // The failure comes back as a response with null data instead of an exception, so callers using
  // this option must check for it.
  EXPECT_TRUE(Await(request).data.IsNull());
  EXPECT_EQ(ConnectionPanels(), 0);
}

TEST_F(RequestPipeline, ASlowAnswerShowsTheWaitingPanelAndThenTimesOut) {
  const Task<GraphQLResponse> request = Stalled("appInfo", [] { return Ask(); });
  const Ref<Object> notice = Scenes::FindFirst<WaitingForServerPanel>()->Owner().Find("Notice");
  // The notice is hidden at 9.9 seconds and visible at 14.9; the time-out follows within the next
  // 0.3, before 15.2.
  RunFor(9.9f);
  EXPECT_FALSE(notice->IsActive());
  RunFor(5);
  EXPECT_TRUE(notice->IsActive());

  Seconds(0.3f);
  // The aborted transfer ends outside the game's frames, so the test waits for it before looking
  // for the panel.
  WaitForAborts();
  ASSERT_TRUE(RunUntil(ConnectionPanels, 0.1f));
  // The reference turns empty when the object is destroyed, which shows that the waiting panel is
  // gone and not just hidden.
  EXPECT_FALSE(notice);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("FAILED QUERY Ask() - [InternetConnectionException] Request timeout "));
}

TEST_F(RequestPipeline, ACallersTokenCancelsItsRequestAlone) {
  std::stop_source stop;
  // Only this request gets the token. The other one is queued after it and must neither be
  // cancelled nor stay blocked once the stalled one ends.
  const Task<GraphQLResponse> own = Stalled("appInfo", [&] { return Ask({.soloCt = stop.get_token()}); });
  const Task<GraphQLResponse> other = Ask();
  stop.request_stop();
  Frames();
  WaitForAborts();
  EXPECT_THROW(Await(own), RequestCanceledException);
  EXPECT_TRUE(Await(other).IsUsable());
  EXPECT_EQ(ServerApi::RunningRequests(), 0);
}

TEST_F(RequestPipeline, ResetCancelsRequestsWhereverTheyWait) {
  // Sets up one request in each waiting place: behind the panel after the 503, in flight with a
  // stalled answer, and at the gate, not yet sent.
  Traffic().Spoil("appInfo", {.status = 503});
  const Task<GraphQLResponse> behindPanel = Ask();
  const Task<GraphQLResponse> inFlight = Stalled("appInfo", [] { return Ask(); });
  const Task<GraphQLResponse> atGate = Ask();
  TakeErrors();

  ServerApi::Reset();
  Frames();
  WaitForAborts();
  EXPECT_THROW(Await(inFlight), RequestCanceledException);
  EXPECT_THROW(Await(atGate), RequestCanceledException);
  // The request behind the panel hears of the cancellation only when the panel goes, so the panel
  // is destroyed before that request is awaited.
  Scenes::FindFirst<ConnectionPanel>()->DestroyObject();
  EXPECT_THROW(Await(behindPanel), RequestCanceledException);

  EXPECT_EQ(ServerApi::RunningRequests(), 0);
  EXPECT_THROW(Await(Ask()), RequestCanceledException) << "the game that ends asks for nothing more";
  // Only the 503 and the stalled request reached the server; the one at the gate and the one asked
  // after Reset were never sent.
  EXPECT_EQ(Traffic().Count("appInfo"), 2);
  // Reset leaves the pipeline closed, and without this call each later request would be cancelled
  // as well.
  ServerApi::Open();
  EXPECT_TRUE(Await(Ask()).IsUsable());
}

TEST_F(RequestPipeline, UnauthorizedCancelsEverythingAndRestartsOnlyAfterTheDialog) {
  // A restart is then only scheduled, so the test can observe it and carry on.
  GameManager::SetCanRestart(false);
  Traffic().Spoil("appInfo", {.body = R"({"errors": [{"message": "Unauthorized"}], "maintenance": "soon"})"},
                  2);
  const Task<GraphQLResponse> first = Ask();
  const Task<GraphQLResponse> second = Ask();
  // The first request to be refused owns the dialog and waits for it, while the others end at once
  // by exception.
  EXPECT_THROW(Await(second), RequestCanceledException);
  EXPECT_THROW(Await(Ask()), RequestCanceledException);
  EXPECT_EQ(ServerApi::RunningRequests(), 0);
  EXPECT_FALSE(first.IsDone() || GameManager::IsRestartScheduled());

  const auto dialogs = Scenes::FindAll<ModalWindow>();
  // Two answers were set to be unauthorized, but the player sees one dialog. Closing it lets the
  // first request return its errors and schedules the restart.
  ASSERT_THAT(dialogs, SizeIs(1));
  dialogs[0]->FirstButton();
  EXPECT_TRUE(Await(first).errors);
  EXPECT_TRUE(GameManager::IsRestartScheduled());
}

TEST_F(RequestPipeline, MaintenanceAsksForARestartUnlessItsScreenIsUp) {
  GameManager::SetCanRestart(false);
  // The case with the screen up has to run first: it expects no restart to be scheduled, and
  // nothing in the loop clears one.
  for (const bool screenIsUp : {true, false}) {
    UIMaintenanceScreen::MaintenanceLoaded = screenIsUp;
    EXPECT_TRUE(Answer(R"({"data": {}, "Maintenance": "Back at noon"})").IsUsable());
    EXPECT_EQ(GameManager::IsRestartScheduled(), !screenIsUp);
  }
}

// An action is asked for four times, the last three behind the panel, always as the same action; after the
// last refusal the player reads that it did not go through, or that the server could not say.
TEST_F(RequestPipeline, AnActionIsAskedUnderOneKeyAndItsLastRefusalIsPutToThePlayer) {
  for (const bool unconfirmed : {false, true}) {
    std::vector<std::string> keys;
    const Task<bool> action = AskUntilAgreed([&keys, unconfirmed](ServerApi::ActionKey key) {
      return Refuse(std::move(key), &keys, unconfirmed);
    });
    // Three retries after the first attempt make the four keys counted below. The fourth refusal
    // opens a dialog in place of the panel.
    for (int retry = 0; retry < 3; ++retry) {
      ASSERT_TRUE(RunUntil(ConnectionPanels));
      PressRetry();
      RunFor(1);
    }
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::FindFirst<ModalWindow>()); }));
    const Ref<ModalWindow> word = Scenes::FindFirst<ModalWindow>();
    EXPECT_THAT(word->Owner().Find("Frame/BodyText")->Get<Text>()->text,
                HasSubstr(unconfirmed ? "could not confirm" : "did not take"));
    EXPECT_FALSE(action.IsDone()) << "until the player has read it";
    word->FirstButton();
    EXPECT_FALSE(Await(action));
    ASSERT_THAT(keys, SizeIs(4));
    // A new key on a retry could make the server carry out the same action twice.
    EXPECT_THAT(keys, Each(keys.front()));
  }
}

/// An ask of an action whose answer is read as the game reads it.
Task<bool> AskForAppInfo(ServerApi::ActionKey key) {
  // Check turns an answer with errors into false, which AskUntilAgreed takes as a refusal and asks
  // again.
  co_return ServerApi::Check(co_await Ask({.key = std::move(key)}));
}

/// Whether the connection panel says that the server refused, and not that it is out of reach.
bool SaysRefused() {
  const Ref<Object> panel = Scenes::FindFirst<ConnectionPanel>()->Owner();
  return panel->Find("Frame/BusyTitle")->IsActiveInHierarchy() &&
         panel->Find("Frame/Offline/Busy")->IsActiveInHierarchy() &&
         !panel->Find("Frame/Title")->IsActiveInHierarchy();
}

// A refused read is asked again behind a panel that says so, and ends after its fourth refusal: the refusals
// that are asked again are warnings, and the last one reaches the logs once, when its reader gives nothing.
// An answer that cannot be read is no answer either. A read without which the screen has nothing asks until
// the server answers, with only the fourth refusal in a row an error.
TEST_F(RequestPipeline, ARefusedReadIsAskedAgainAFewTimesAndIsOneError) {
  const GraphQLRequest appInfo = ServerApi::Query({"appInfo", {{"name", ""}}, {"name", "value"}});
  // The first answer has the right shape but an id that cannot be read as a number; with the three
  // that follow it makes four refusals.
  Traffic().Spoil("appInfo", {.body = R"({"data": {"appInfo": [{"id": []}]}})"});
  Traffic().Spoil("appInfo", local_server::Fault::Error("Busy"), 3);
  // The second argument decides whether an answer can be read. Without it the first answer would
  // pass as good and nothing would be asked again.
  const Task<GraphQLResponse> read = ServerApi::TryReadAsync(appInfo, ServerApi::ReadsFirst<Row>("appInfo"));
  for (int retry = 0; retry < 3; ++retry) {
    ASSERT_TRUE(RunUntil(ConnectionPanels));
    EXPECT_TRUE(SaysRefused());
    PressRetry();
    RunFor(1);
  }
  const GraphQLResponse refusal = Await(read);
  EXPECT_EQ(Traffic().Count("appInfo"), 4);
  EXPECT_THAT(TakeErrors(), SizeIs(0));
  // Reading the final refusal is what logs it as an error; until then the errors are still empty.
  EXPECT_FALSE(ServerApi::ReadFirst<std::optional<Row>>(refusal, "appInfo"));
  EXPECT_THAT(TakeErrors(), ElementsAre("Busy"));

  // Ten refusals, well past the limit of four, and the eleventh answer is good. Only one error may
  // come of them.
  Traffic().Spoil("appInfo", local_server::Fault::Error("Busy"), 10);
  const Task<GraphQLResponse> endless = ServerApi::MakeReadAsync(appInfo);
  for (int retry = 0; retry < 10; ++retry) {
    ASSERT_TRUE(RunUntil(ConnectionPanels));
    PressRetry();
    RunFor(1);
  }
  EXPECT_TRUE(Await(endless).IsUsable());
  EXPECT_THAT(TakeErrors(), ElementsAre("Busy"));
  RunFor(1);
  // One entry from each half of the test: the warnings never reach the server's log.
  EXPECT_THAT(RemoteLog(server, "__log_php_errors"), SizeIs(2));
}

// Of an action refused four times, only the last refusal is an error.
TEST_F(RequestPipeline, AnActionRefusedForGoodIsOneError) {
  // The server refuses without end, so it is the limit of four attempts that stops the asking.
  Traffic().Spoil("appInfo", local_server::Fault::Error("Busy"), local_server::Traffic::ALWAYS);
  const Task<bool> action = AskUntilAgreed(AskForAppInfo);
  for (int retry = 0; retry < 3; ++retry) {
    ASSERT_TRUE(RunUntil(ConnectionPanels));
    EXPECT_TRUE(SaysRefused());
    PressRetry();
    RunFor(1);
  }
  ASSERT_TRUE(RunUntil([] { return bool(Scenes::FindFirst<ModalWindow>()); }));
  Scenes::FindFirst<ModalWindow>()->FirstButton();
  EXPECT_FALSE(Await(action));
  EXPECT_EQ(Traffic().Count("appInfo"), 4);
  EXPECT_THAT(TakeErrors(), ElementsAre("Busy"));
  RunFor(1);
  EXPECT_THAT(RemoteLog(server, "__log_php_errors"), SizeIs(1));
}

TEST_F(RequestPipeline, ReadersGiveWholeValuesOrTheirFallback) {
  // Data is found although its name has a capital here, and the id given as the text 2 is read as
  // a number.
  const GraphQLResponse response =
      Answer(R"({"Data": {"rows": [{"id": 1}, {"id": "2"}], "spoilt": [{"id": 1}, {"id": []}], "none": [],
                          "buy": {"result": true, "gems": null}}})");
  EXPECT_THAT(ServerApi::ReadList<Row>(response, "rows"), SizeIs(2));
  EXPECT_EQ(ServerApi::ReadFirst<Row>(response, "rows").id, 1);
  EXPECT_TRUE(ServerApi::ReadResult(response, "buy"));
  EXPECT_THAT(TakeErrors(), SizeIs(0));

  // One unreadable row costs the whole list, so a caller never gets part of it.
  EXPECT_THAT(ServerApi::ReadList<Row>(response, "spoilt"), SizeIs(0));
  EXPECT_THAT(ServerApi::ReadList<Row>(response, "buy"), SizeIs(0));
  EXPECT_FALSE(ServerApi::ReadFirst<std::optional<Row>>(response, "none"));
  // A null member counts as missing and gives the caller's fallback.
  EXPECT_EQ(ServerApi::ReadMember(response, "buy", "gems", -1), -1);
  EXPECT_FALSE(ServerApi::ReadResult(response, "missing"));
  // One error for each of the five reads above, including the empty list and the null.
  EXPECT_THAT(TakeErrors(), SizeIs(5));
}

TEST_F(RequestPipeline, ErrorsInAnAnswerVoidItsDataAndReachTheServersLog) {
  // Even an empty list of errors voids the data beside it, but having no message it adds nothing
  // to the errors taken below.
  EXPECT_FALSE(ServerApi::ReadResult(Answer(R"({"data": {"buy": {"result": true}}, "errors": []})"), "buy"));
  // The member is recognized in capitals too, and its message reaches both the local errors and
  // the server's log with the quotes intact.
  EXPECT_FALSE(ServerApi::Check(Answer(R"({"ERRORS": [{"message": "No \"gems\""}]})")));
  RunFor(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(R"(No "gems")"));
  EXPECT_THAT(RemoteLog(server, "__log_php_errors"),
              ElementsAre(R"({"category":"app_error","message":"No \"gems\""})"));
}

}  // namespace
}  // namespace game
