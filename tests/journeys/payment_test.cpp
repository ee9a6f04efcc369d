/*
 * Pays prices in coins, gems or watched ads through the game's own dialogs, against a local server
 * that holds the player's balances and cards. A payment is a Task that ends once its dialog is
 * answered, so the tests mostly start it, tap, and await it last. Its PaymentForm says only how
 * the player chose to pay: after coins or gems the caller still has to make the purchase, while a
 * watched ad has upgraded the card by the time the task ends. Ad conditions and the traffic
 * observer outlive a single payment, so their order around the taps matters.
 */
#include "game/ads/ad_api.h"
#include "game/ads/processors/card_upgrade_ad_processor.h"
#include "game/ads/processors/event_buy_in_ad_processor.h"
#include "game/collection/cards/card_api.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/shop/transaction.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"
#include "sdk/desktop/desktop_ads.h"
#include "sdk/services.h"

namespace journeys {
namespace {

using namespace game;
using local_server::ReadPlayer;
using Transaction::PaymentForm;

/// A skier's card at its first level; the next levels have the next ids.
constexpr int CARD = 52;

// The card must have a definition, as the result of Find is used unchecked.
int PriceOf(int card) {
  return DataHolder::definitionCardsMap.Find(card)->upgrade_cost;
}

Task<PaymentForm> PayForUpgrade(int card) {
  return Transaction::PayWithCoinsOrAd(PriceOf(card), std::make_shared<CardUpgradeAdProcessor>(card, true));
}

// Gives the live conditions, so an assignment through it takes effect at once. The cast throws
// std::bad_cast unless the desktop ads are installed.
sdk::DesktopAds::Conditions& AdConditions() {
  return dynamic_cast<sdk::DesktopAds&>(*sdk::Installed().ads).conditions;
}

// The gems are there to be left alone: a test can tell that an ad, not gems, paid when all 30
// remain.
int StartWithoutCoins(Session& game) {
  return game.StartAsPlayer({.coins = 0, .gems = 30, .cards = {{CARD, 99}}});
}

// Asks the server, not the local profile. An upgraded card shows under the next id, so card 52
// becomes 53.
bool HasUpgraded(Session& game, int user) {
  return ReadPlayer(game.Server(), user).cards.contains(CARD + 1);
}

TEST_F(Journey, ACoinPriceIsPaidWithCoinsOrGemsOrDeclined) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.cards = {{CARD, 99}}});
    // Changes the server's balances, then reloads the profile, without which the client would
    // still go by the old ones.
    const auto holding = [&](int coins, int gems) {
      ChangePlayer(game.Server(), user, {.coins = coins, .gems = gems});
      game.Await(Profile::LoadOnlineProfileDataAsync());
    };
    const auto expectBalances = [&](int coins, int gems) {
      const local_server::PlayerState server = ReadPlayer(game.Server(), user);
      EXPECT_EQ(std::pair(Profile::Money, Profile::Gems), std::pair(coins, gems));
      EXPECT_EQ(std::pair(server.coins, server.gems), std::pair(coins, gems));
    };

    // Exactly the price, to show that an equal balance is enough and that no dialog needs an
    // answer.
    holding(PriceOf(CARD), 0);
    EXPECT_EQ(game.Await(Transaction::PayWithCoins(PriceOf(CARD))), PaymentForm::coins);
    EXPECT_TRUE(game.Await(ServerApi::MergeCardsAsync(CARD, "", {})));
    expectBalances(0, 0);

    // Not awaited yet, because the payment ends only when the dialog that it opens is closed.
    Task<PaymentForm> payment = Transaction::PayWithCoins(PriceOf(CARD + 1));
    game.Tap("Frame/Close");
    EXPECT_EQ(game.Await(payment), PaymentForm::cancel);

    // With no gems either, accepting the offer opens a second dialog. Closing that one counts as a
    // cancel, and its first button as not enough.
    for (const auto& [answer, outcome] :
         {std::pair{"Frame/Close", PaymentForm::cancel}, {"FirstButton", PaymentForm::notEnough}}) {
      payment = Transaction::PayWithCoins(PriceOf(CARD + 1));
      game.Tap("FirstButton");
      game.Expect("Not enough gems");
      game.Tap(answer);
      EXPECT_EQ(game.Await(payment), outcome);
    }
    expectBalances(0, 0);

    holding(0, 50);
    const int gems = Transaction::GemsForCoins(PriceOf(CARD + 1));
    payment = PayForUpgrade(CARD + 1);
    game.Tap("FirstButton");
    EXPECT_EQ(game.Await(payment), PaymentForm::gems);
    EXPECT_TRUE(game.Await(ServerApi::MergeCardsAsync(CARD + 1, "MoneyForGem", {})));
    expectBalances(0, 50 - gems);
  });
}

TEST_F(Journey, AnAdPaysOnlyWhenWatchedToItsEndAndOnlyOnce) {
  Play([](Session& game) {
    const int user = StartWithoutCoins(game);
    std::string hash;
    // Keeps the hash of the latest request that concerns videoAds alone, to be sent again at the
    // end.
    game.Server().traffic().Observe([&](const local_server::Exchange& exchange) {
      if (exchange.subjects != std::vector<std::string>{"videoAds"}) return;
      hash = JsonValue::Parse(exchange.body)["variables"].FindIgnoringCase("hash").ToText();
    });

    Task<PaymentForm> payment = PayForUpgrade(CARD);
    game.Expect("Watch");
    game.Shot("ad_or_gems");
    game.Tap("Watch");
    game.Expect("Simulated ad");
    // Taken while the ad is up and compared after the shot, as the game's time must stand still
    // behind an ad.
    const double gameTime = Time::GameTime();
    game.Shot("simulated_ad");
    EXPECT_EQ(Time::GameTime(), gameTime);
    game.Tap("SimulatedAd/Close");
    EXPECT_EQ(game.Await(payment), PaymentForm::cancel);
    EXPECT_FALSE(HasUpgraded(game, user));

    payment = PayForUpgrade(CARD);
    game.Tap("Watch");
    game.Expect("Reward earned");
    game.Shot("simulated_ad_finished");
    game.Tap("SimulatedAd/Continue");
    EXPECT_EQ(game.Await(payment), PaymentForm::watchAd);
    EXPECT_TRUE(HasUpgraded(game, user));
    EXPECT_EQ(ReadPlayer(game.Server(), user).gems, 30);

    // Without a captured hash, the refusal expected next would prove nothing.
    ASSERT_FALSE(hash.empty());
    // A hash that has already paid for card 53 must not pay for the upgrade after it.
    EXPECT_FALSE(game.Await(ServerApi::ConfirmUpgradeAdRequest(CARD + 1, hash, true)));
    EXPECT_TRUE(HasUpgraded(game, user));
    // The observer refers to this test's local variables, so it has to go before they do.
    game.Server().traffic().Observe(nullptr);
  });
}

TEST_F(Journey, TheAdButtonWaitsForAnyRewardedAdAndReturnsAfterAFailedShowing) {
  Play([](Session& game) {
    // Set before the player starts, so that the first load fails too.
    AdConditions().failToLoad = true;
    const int user = StartWithoutCoins(game);
    const Task<PaymentForm> payment = PayForUpgrade(CARD);
    game.Expect("LoadingButton");
    game.Shot("ad_loading");
    EXPECT_FALSE(game.Sees("Watch"));

    // The ad that is loaded again was requested for a chest.
    AdConditions() = {.failToShow = true};
    game.Expect("Watch");
    // Cleared before the tap, yet this showing still fails: the loaded ad keeps the conditions it
    // was loaded under, and only the next one can be shown.
    AdConditions() = {};
    game.Tap("Watch");
    game.Wait(2);
    EXPECT_FALSE(game.Sees("SimulatedAd"));

    // The same payment is still open after the failed showing, so a second tap can complete it.
    game.Tap("Watch");
    game.Tap("SimulatedAd/Continue");
    EXPECT_EQ(game.Await(payment), PaymentForm::watchAd);
    EXPECT_TRUE(HasUpgraded(game, user));
  });
}

TEST_F(Journey, NoSecondAdIsOfferedWhileTheServerConfirmsTheFirst) {
  Play([](Session& game) {
    StartWithoutCoins(game);
    local_server::Traffic& traffic = game.Server().traffic();
    const Task<PaymentForm> payment = PayForUpgrade(CARD);
    game.Tap("Watch");
    game.Expect("SimulatedAd");
    // Set once the ad is on screen, so that what is held is the confirmation sent when the ad
    // ends.
    traffic.Spoil("videoAds", {.hold = true});
    const auto patience = std::exchange(game.patience, {});
    game.Tap("SimulatedAd/Continue");
    // Until the next ad has loaded, a missing Watch button could just mean that there is nothing
    // to watch.
    game.WaitUntil([] { return AdMob::HasLoadedVideo(AdMob::VideoType::Upgrade); }, "the next ad");
    game.Step();
    EXPECT_FALSE(game.Sees("Watch"));

    game.patience = patience;
    traffic.Mend();
    EXPECT_EQ(game.Await(payment), PaymentForm::watchAd);
    EXPECT_EQ(traffic.Count("videoAds"), 2);
  });
}

TEST_F(Journey, AGemPriceIsLeftForTheCallerToTake) {
  Play([](Session& game) {
    game.StartAsPlayer({.gems = 12});
    // With 12 gems, a price of 12 can be met and 13 cannot.
    for (const auto& [price, outcome] : {std::pair{12, PaymentForm::gems}, {13, PaymentForm::notEnough}}) {
      const Task<PaymentForm> payment =
          Transaction::PayWithGemsOrAd(price, std::make_shared<EventBuyInAdProcessor>(1), "Race once more?",
                                       "Attempts", /*activeAdbutton=*/false);
      game.Shot("attempt_for_gems");
      // The ad button is inactive here, so this tap must start no ad and leave the dialog open for
      // the next one.
      game.TapAt(game.Expect("SecondButton")->WorldRect().Center());
      game.Tap("FirstButton");
      EXPECT_EQ(game.Await(payment), outcome);
    }
    EXPECT_EQ(Profile::Gems, 12);
    EXPECT_EQ(game.Server().traffic().Count("videoAds"), 0);
  });
}

TEST_F(Journey, ARestartWaitsForTheAdOnScreen) {
  Play([](Session& game) {
    const int user = StartWithoutCoins(game);
    // Turns false once the old manager is destroyed, which is how the test sees the restart
    // happen.
    const Ref<GameManager> before = GameManager::Instance();
    PayForUpgrade(CARD);
    game.Tap("Watch");
    game.Expect("SimulatedAd");
    GameManager::RestartApp();
    game.Expect("Reward earned");
    game.Wait(1);
    // The reward is earned, but the ad still waits for Continue, so the old manager must still be
    // there.
    EXPECT_TRUE(before);

    game.Tap("SimulatedAd/Continue");
    game.WaitUntil([&] { return !before && GameManager::Instance(); }, "the restart");
    game.AwaitMenu();
    EXPECT_TRUE(HasUpgraded(game, user));
    EXPECT_FALSE(AdMob::isCanceled());
  });
}

}  // namespace
}  // namespace journeys
