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

}  // namespace
}  // namespace journeys
