#include "game/ads/processors/interstitial_ad_processor.h"
#include "game/core/profile/profile.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"

namespace journeys {
namespace {

using namespace game;
using namespace std::chrono_literals;

void SitThroughInterstitial(Session& game) {
  const auto type = AdMob::VideoType::InterstitialAfterplay;
  game.WaitUntil([] { return AdMob::HasLoadedVideo(type); }, "an interstitial");
  const auto interstitial = std::make_shared<InterstitialAdProcessor>(type);
  interstitial->RequestAd();
  game.Tap("SimulatedAd/Close");
  game.WaitUntil([&] { return interstitial->IsFinished(); }, "the end of the interstitial");
}

// The server's table allows the day's first after 20 minutes, its second after 25 and the others after 30.
TEST_F(Journey, InterstitialsKeepTheirPaceAcrossLaunchesAndStartOverEachDay) {
  const auto expectDue = [this](bool due) {
    Play([due](Session& game) {
      game.AwaitMenu();
      EXPECT_EQ(AdMob::showInterstitial(), due);
    });
  };
  Play([](Session& game) {
    game.StartAsPlayer({});
    EXPECT_FALSE(AdMob::showInterstitial());
    WallClock::Advance(21min);
    EXPECT_TRUE(AdMob::showInterstitial());

    SitThroughInterstitial(game);
    EXPECT_FALSE(AdMob::showInterstitial());
    game.WaitUntil(Profile::InterstitialOfferCreated, "the offer to remove ads");
    SitThroughInterstitial(game);
    game.Wait(1);
    EXPECT_EQ(game.Server().traffic().Count("add_offer"), 1);
  });
  Skip(28min);
  expectDue(false);
  Skip(3min);
  expectDue(true);

  Skip(24h);
  expectDue(false);
  Skip(21min);
  expectDue(true);
}

TEST_F(Journey, WithoutAnInterstitialTheGameGoesOnAndLoadsOne) {
  Play([](Session& game) {
    game.StartAsPlayer({});
    SitThroughInterstitial(game);

    // The next one is still loading.
    const auto type = AdMob::VideoType::InterstitialAfterplay;
    std::vector<std::string> heard;
    const auto interstitial = std::make_shared<InterstitialAdProcessor>(type);
    interstitial->adFailedToLoad.Add([&] { heard.emplace_back("not loaded"); });
    interstitial->onAdFailedToShow.Add([&] { heard.emplace_back("not shown"); });
    interstitial->onAdClosed.Add([&] { heard.emplace_back("closed"); });
    interstitial->RequestAd();
    SitThroughInterstitial(game);
    EXPECT_THAT(heard, testing::ElementsAre("not loaded"));
  });
}

void WatchAd(Session& game, const std::string& button) {
  game.Tap(button);
  game.Tap("SimulatedAd/Continue");
}

// An ad takes 15 minutes off a chest of the second tier, and the next is allowed a minute later.
TEST_F(Journey, AdsSpeedUpAChestAndThenOpenIt) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.chests = {{.tier = 2, .secondsLeft = 1500}}});
    game.Tap("Slot1");
    game.Expect("-15min");
    game.Shot("chest_speed_up");
    WatchAd(game, "AdButton");
    game.Expect("AdButtonCooldown");
    game.Shot("chest_speed_up_cooldown");
    EXPECT_LT(ReadPlayer(game.Server(), user).chests.at(0).secondsLeft, 600);

    WallClock::Advance(1min);
    WatchAd(game, "AdButtonOpenNow");
    game.Expect("Tap to open!");
    EXPECT_TRUE(ReadPlayer(game.Server(), user).chests.empty());
  });
}

// The video has unlocked the chest, and the server refuses to hand it over: the player is told that the chest
// waits in its slot, not that nothing was changed, and it opens from there.
TEST_F(Journey, AChestThatAVideoUnlockedButTheServerWouldNotHandOverWaitsInItsSlot) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.chests = {{.tier = 2, .secondsLeft = 600}}});
    game.AllowError("Something went wrong");
    game.Tap("Slot1");
    // Once the video is over the slots are read twice, and then the chest is taken.
    local_server::Traffic& traffic = game.Server().traffic();
    traffic.Spoil("chests", {}, 2);
    traffic.Spoil("chests", local_server::Fault::Error(), 4);
    WatchAd(game, "AdButtonOpenNow");
    for (int retry = 0; retry < 3; ++retry) game.Tap("ConnectionPanel/Retry");
    game.Expect("The video has unlocked the chest*");
    EXPECT_FALSE(game.Sees("*Nothing was changed*"));
    game.Shot("ad_chest_not_taken");
    game.Tap("ModalWindow/OK");
    EXPECT_EQ(ReadPlayer(game.Server(), user).chests.size(), 1);
    game.Tap("Slot1");
    game.Expect("Tap to open!");
    EXPECT_TRUE(ReadPlayer(game.Server(), user).chests.empty());
  });
}

TEST_F(Journey, FreeCoinsArePaidOnlyForTheirOwnAdAndOnlyWhenTheServerAgrees) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.level = 1, .coins = 100});
    const auto answerWith = [&](const std::string& state) {
      game.Server().traffic().Spoil(
          "premium_sections",
          {.body = R"({"data": {"premium_sections": [{"video_Ads": [)" + state + "]}]}}"});
    };
    const auto expectCoins = [&](int coins) {
      EXPECT_EQ(Profile::Money, coins);
      EXPECT_EQ(ReadPlayer(game.Server(), user).coins, coins);
    };
    answerWith(R"({"status": 0, "amount": 50})");
    game.Show("Shop/FreeCoins");
    game.Expect("WatchButton");
    game.Shot("free_coins");

    ASSERT_TRUE(AdMob::ShowRewardedVideo(AdMob::VideoType::DailyDeal));
    AdMob::RequestVideo(AdMob::VideoType::DailyDeal);
    game.Tap("SimulatedAd/Continue");
    game.Wait(1);
    EXPECT_EQ(game.Server().traffic().Count("videoAds"), 0);
    expectCoins(100);

    answerWith(R"({"status": 1, "amount": 50, "nextVideo": 5})");
    WatchAd(game, "WatchButton");
    game.Expect("FreeCoins/Countdown");
    game.Shot("free_coins_timeout");
    expectCoins(150);

    // The button returns after those five seconds, but the server's own hour has not passed.
    answerWith(R"({"status": 1, "amount": 50, "nextVideo": 3500})");
    WatchAd(game, "WatchButton");
    game.Expect("FreeCoins/Countdown");
    expectCoins(150);
  });
}

}  // namespace
}  // namespace journeys
