/*
 * Runs the calls around rewarded videos against the local server and checks both the query that is
 * sent and what the game makes of the answer. AnswerWith replaces the server's answer to a
 * videoAds request, and an observer keeps the body of the last such request for LastQuery. An
 * answer therefore has to be set before the call that it is meant for.
 */
#include "game/ads/ad_api.h"

#include <gmock/gmock.h>

#include "engine/io/json_value.h"
#include "game/ads/processors/wheel_reroll_ad_processor.h"
#include "support/online_test.h"

namespace game {
namespace {

using engine::JsonValue;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

class AdApiTest : public OnlineTest {
 protected:
  AdApiTest() {
    Traffic().Observe([this](const local_server::Exchange& exchange) {
      // Requests with other subjects pass by without overwriting the body under test.
      if (exchange.subjects == std::vector<std::string>{"videoAds"}) body = exchange.body;
    });
  }

  void AnswerWith(const std::string& videoAds) {
    Traffic().Spoil("videoAds", {.body = R"({"data": {"videoAds": )" + videoAds + "}}"});
  }

  std::string LastQuery() const { return JsonValue::Parse(body)["query"].ToText(); }

  std::string body;
};

TEST_F(AdApiTest, EventCallsKeepTheSpellingThatTheServerExpects) {
  AnswerWith(R"({"result": true, "hash": "h1"})");
  EXPECT_EQ(Await(ServerApi::EventAdPayment(7, "Events\\Event", "start", "")).hash, "h1");
  // The argument holds one backslash. The raw string expects two, since the query has to escape
  // it, and also the blank before the first colon.
  EXPECT_THAT(LastQuery(),
              HasSubstr(R"(id_item : 7, destination: "Events\\Event", hash: "", action: "start")"));

  AnswerWith(R"({"result": false})");
  Await(ServerApi::EventAdPayment(7, "Events\\Event", "end", std::nullopt));
  // An empty hash is sent as an empty string, but a missing one leaves the whole argument out.
  EXPECT_THAT(LastQuery(), Not(HasSubstr("hash:")));

  AnswerWith(R"({"result": true, "hash": "h2", "next_video": false})");
  EXPECT_TRUE(Await(ServerApi::StartRerollAdAsync(7)).next_video);
  EXPECT_THAT(LastQuery(), HasSubstr(R"(destination: "Events\\EventModifiers", action: "start")"));
}

TEST_F(AdApiTest, UnreadableAnswersGrantNothing) {
  // The fault has to last for all four calls below. Each has its own value for failure: "error",
  // false, -1 or a false result.
  Traffic().Spoil("videoAds", Fault::Error(), local_server::Traffic::ALWAYS);
  EXPECT_EQ(Await(ServerApi::StartUpgradeAdAsync(52, true)), "error");
  EXPECT_FALSE(Await(ServerApi::ConfirmUpgradeAdRequest(52, "error", true)));
  EXPECT_EQ(Await(ServerApi::ConfirmPremiumAdAsync("error")), -1);
  EXPECT_FALSE(Await(ServerApi::ConfirmDailyDealAdRequest(1, "error")).result);
  EXPECT_THAT(TakeErrors(), Contains("Something went wrong").Times(4));
}

TEST_F(AdApiTest, ARerollIsGrantedOnlyWhenTheServerSaysSo) {
  const auto reroll = std::make_shared<WheelRerollAdProcessor>(7, 1);
  int closings = 0;
  reroll->onAdClosed.Add([&] { ++closings; });

  AnswerWith(R"({"result": true, "hash": "", "next_video": false})");
  EXPECT_TRUE(Await(reroll->AdReward()));
  EXPECT_FALSE(reroll->data.next_video);
  EXPECT_EQ(closings, 0);

  // One answer refuses openly, the other has no record at all.
  for (const char* refusal : {R"({"result": false, "hash": "", "next_video": true})", "null"}) {
    AnswerWith(refusal);
    EXPECT_FALSE(Await(reroll->AdReward())) << refusal;
  }
  // Both refusals fire onAdClosed, which the granted reward did not, but only one of them leaves
  // an error.
  EXPECT_EQ(closings, 2);
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace game
