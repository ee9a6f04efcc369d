/*
 * Checks how the game handles sign-in, push, attribution and link opening on a device. The tests
 * of the first three swap a fake into the services that sdk::Installed() returns, start the game
 * code, and then act as the platform by calling the completion or listener that the fake has kept.
 * The swap has to come first, because starting the game code is what hands the callback over.
 */
#include "sdk/services.h"

#include "game/core/profile/profile.h"
#include "game/platform/attribution_callbacks.h"
#include "game/platform/notification_handler.h"
#include "game/platform/player_identification.h"
#include "game/server/server_api.h"
#include "local_server/arrangements.h"
#include "support/online_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::SizeIs;

// Keeps each completion without calling it, so the test decides when the sign-in ends.
struct SlowSignIn : sdk::SignIn {
  void Authenticate(const Configuration&, Completion onDone) override { pending.push_back(onDone); }
  bool IsAuthenticated() const override { return false; }

  std::vector<Completion> pending;
};

struct FakePush : sdk::Push {
  Task<std::optional<std::string>> FindMissingDependency() override { co_return std::nullopt; }
  void Register(Listener listener) override { listeners.push_back(listener); }

  std::vector<Listener> listeners;
};

struct SilentAttribution : sdk::Attribution {
  void Start(const std::string&, const std::string&, Listener given) override { listener = given; }
  void TrackRichEvent(const std::string& name, const EventValues& values) override { events[name] = values; }

  Listener listener;
  std::map<std::string, EventValues> events;
};

// The shared pointer owns the fake, so the returned reference dangles once something else is put
// in that place.
template <class Fake, class Service>
Fake& Install(std::shared_ptr<Service>& place) {
  place = std::make_shared<Fake>();
  return static_cast<Fake&>(*place);
}

using Services = OnlineTest;

TEST_F(Services, ALateSignInDoesNotHoldUpTheStartButStillCounts) {
  auto& signIn = Install<SlowSignIn>(sdk::Installed().signIn);
  PlayerIdentification::Initialize();
  // The wait for the sign-in gives up here and the device's identifier serves as the token, which
  // is why two fields render the same value.
  const Arguments early = Await(PlayerIdentification::GetDataAsync());
  EXPECT_EQ(QuerySubSection::GetFormattedArguments(early),
            fmt::format(R"((device_token: "{0}", duid: "{0}", app_version: "{1}"))",
                        Device::UniqueIdentifier(), Config().version));

  // Counted on top of the fifteen seconds already waited, as the second message below shows.
  Seconds(5);
  ASSERT_THAT(signIn.pending, SizeIs(1));
  signIn.pending[0]("id-token");
  EXPECT_THAT(TakeErrors(), ElementsAre("Social login failed to finish in 15 seconds",
                                        "Social login finished after additional 5 seconds"));
  EXPECT_EQ(Await(PlayerIdentification::GetDataAsync())[1].value.ToText(), "id-token");
}

TEST_F(Services, PushHandlersAreAttachedOnceAndReportTokensAndDataMessages) {
  auto& push = Install<FakePush>(sdk::Installed().push);
  NotificationHandler::Initialize();
  NotificationHandler::Initialize();
  ASSERT_THAT(push.listeners, SizeIs(1));
  const auto& [onToken, onMessage] = push.listeners[0];

  // No player is set up yet, so the token is stored and nothing is sent.
  onToken("early");
  EXPECT_EQ(Profile::FCMDeviceToken, "early");
  EXPECT_EQ(ServerApi::RunningRequests(), 0);

  Profile::Id = CreatePlayer(server, "device");
  PlayerIdentification::secToken = ReplaceToken(server, Profile::Id);
  onToken("later");
  // Only one of these three messages may be tracked: the first has a numeric id and no visible
  // notification, the second has an id that is no number, and the third carries a notification.
  onMessage({.data = {{"id_notification", "42"}}});
  onMessage({.data = {{"id_notification", "abc"}}});
  onMessage(
      {.notification = sdk::PushMessage::Notification{"Hi", "there"}, .data = {{"id_notification", "7"}}});
  RunFor(3);
  EXPECT_EQ(Traffic().Count("user_settings_mutation"), 1);
  EXPECT_EQ(Traffic().Count("track_notification"), 1);
}

TEST_F(Services, TheAttributionWaitEndsAndLaterDataStillSetsTheGroup) {
  auto& attribution = Install<SilentAttribution>(sdk::Installed().attribution);
  // The fake never calls its listener, so Init has to end by itself and leave the group at -1.
  Await(AttributionCallbacks::Init());
  EXPECT_EQ(PlayerIdentification::groupId, -1);

  // The cases run in order on one shared group: the second and third keep the 12 set by the first,
  // while G12x and an organic install put it back to -1.
  const std::pair<std::string, int> cases[] = {
      {R"({"af_status": "Non-organic", "campaign": "Green_G12"})", 12},
      {R"({"af_status": "Non-organic"})", 12},
      {"no json", 12},
      {R"({"af_status": "Non-organic", "campaign": "G12x"})", -1},
      {R"({"af_status": "Non-organic", "campaign": "7"})", 7},
      {R"({"af_status": "Organic", "campaign": "G3"})", -1},
  };
  for (const auto& [data, group] : cases) {
    attribution.listener.onConversionData(data);
    EXPECT_EQ(PlayerIdentification::groupId, group) << data;
  }
  RunFor(5);
  EXPECT_THAT(RemoteLog(server, "__appsflyer_log"), SizeIs(std::size(cases)));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("without a campaign"), HasSubstr("'G12x'")));
}

TEST_F(Services, AnAnswerCanAskForAnAttributionEvent) {
  auto& attribution = Install<SilentAttribution>(sdk::Installed().attribution);
  Traffic().Spoil("", {.body = R"({"apps_flayer_name": "level", "apps_flayer_value":
                                    {"text": "up", "count": 2.5, "first": true, "none": null, "list": [1, "a"]}})"});
  Await(ServerApi::MakeRequestAsync(ServerApi::Query({"appInfo", {}, {"name"}})));
  // Values arrive as text: true becomes True, null an empty string and a list compact JSON, in the
  // order of the answer.
  EXPECT_THAT(attribution.events["level"],
              ElementsAre(Pair("text", "up"), Pair("count", "2.5"), Pair("first", "True"), Pair("none", ""),
                          Pair("list", R"([1,"a"])")));
}

TEST_F(Services, OnlyWebAndMailAddressesAreOpened) {
  // The first address must come through unchanged, shell characters included; an option-like text
  // and a file address are dropped.
  for (const char* url : {"https://quorvane.example/?a=$(b)", "--help", "file:///etc/hosts"})
    Device::OpenUrl(url);
  EXPECT_THAT(Device::OpenedUrls(), ElementsAre("https://quorvane.example/?a=$(b)"));
}

}  // namespace
}  // namespace game
