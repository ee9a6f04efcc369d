#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "journeys/support/journey.h"
#include "local_server/core/features.h"
#include "local_server/features/ads.h"

namespace journeys {
namespace {

using namespace game;

using Shopping = Journey;

void OpenShop(Session& game) {
  game.Tap("ShopTab");
  game.Expect("Daily deals");
}

void Pay(Session& game) {
  game.Tap("SimulatedStore/Buy");
}

void ExpectGems(Session& game, int gems) {
  game.WaitUntil([gems] { return Profile::Gems == gems; }, "the new balance");
  EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, gems);
}

TEST_F(Shopping, PacksArePaidForOnceAndCancellingChangesNothing) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 4, .coins = 0, .gems = 0});
    OpenShop(game);
    game.Wait(1);
    game.Shot("shop_deals");
    game.Tap("A few gems");
    game.Shot("shop_store");
    game.Tap("SimulatedStore/Cancel");
    game.Wait(1);
    game.Shot("shop_gems");
    ExpectGems(game, 0);
    game.Tap("A few gems");
    Pay(game);
    ExpectGems(game, 80);

    game.Tap("Pocket money");
    game.Tap("FirstButton");
    ExpectGems(game, 20);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).coins, 1000);
    game.Shot("shop_coins");

    game.Tap("Every day");
    Pay(game);
    ExpectGems(game, 60);
    game.Expect("x 6 days");

    game.Tap("RankText");
    game.Tap("ButtonHolder");
    game.Expect("Tap to open!");
  });
  Skip(std::chrono::hours(25));
  Play([](Session& game) {
    game.AwaitMenu();
    const int gems = Profile::Gems;
    OpenShop(game);
    game.Tap("Collect");
    ExpectGems(game, gems + 40);
  });
}

TEST_F(Shopping, EachKindOfDailyDealCanBeHadOnceADay) {
  const auto expectBought = [](Session& game, int deals) {
    game.Wait(1);
    game.Server().Transact(Profile::Id, [deals](local_server::Account& account) {
      EXPECT_EQ(account.db.Value("SELECT SUM(bought) FROM daily_deals WHERE id_user = ?", account.user),
                deals);
    });
  };
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.level = 4, .coins = 5000, .gems = 500});
    OpenShop(game);
    game.Tap("WatchButton");
    game.Tap("SimulatedAd/Continue");
    game.Expect("FreeCoins/Countdown");
    EXPECT_GT(ReadPlayer(game.Server(), user).coins, 5000);
    for (const std::string skierOrSkill : {"DailyDeal#2", "DailyDeal#3"}) {
      game.Tap(skierOrSkill);
      game.Expect("FirstButton");
      game.Wait(1);
      game.Shot("shop_deal_window");
      game.Tap("FirstButton");
      game.ExpectNot("FirstButton");
    }
    expectBought(game, 2);
    game.Tap("DailyDeal#2");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("FirstButton"));
    EXPECT_EQ(Profile::Money, ReadPlayer(game.Server(), user).coins);
    game.Tap("DailyDeal#5");
    game.Tap("ButtonHolder");
    game.Expect("Tap to open!");
    expectBought(game, 3);
  });
  Play([&](Session& game) {
    game.AwaitMenu();
    OpenShop(game);
    game.Tap("DailyDeal#1");
    game.Tap("SimulatedAd/Continue");
    expectBought(game, 4);
  });
}

TEST_F(Shopping, APurchaseThatWasNeverVerifiedArrivesOnceAfterTheNextStart) {
  Play([](Session& game) {
    game.StartAsPlayer({.gems = 0});
    OpenShop(game);
    game.Tap("A few gems");
    game.AllowError("");
    game.Server().traffic().Spoil("", {.drop = true}, local_server::Traffic::ALWAYS);
    Pay(game);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, 0);
  });
  for (int launch = 0; launch < 2; ++launch) {
    Play([](Session& game) {
      game.AwaitMenu();
      game.Wait(1);
      ExpectGems(game, 80);
    });
  }
}

TEST_F(Shopping, OffersComeAfterEnoughRaces) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.level = 3, .gems = 0});
    game.Server().Transact(user, [](local_server::Account& account) {
      account.db.Run("INSERT INTO offer_progress (id_user, races, losses) VALUES (?, 12, 2)", account.user);
    });
  });
  Play([](Session& game) {
    game.Expect("OfferModal");
    game.Wait(1);
    game.Shot("offer_modal");
    game.Tap("OfferModal/Close");
    game.Expect("SideBoxImage");
    OpenShop(game);
    game.Tap("Handful");
    game.Expect("A better deal");
    game.Wait(1);
    game.Shot("offer_special");
    game.Tap("FirstButton");
    Pay(game);
    ExpectGems(game, 750);
    game.Tap("Offer1/Buy");
    Pay(game);
    game.Expect("Tap to open!");
    EXPECT_GE(ReadPlayer(game.Server(), Profile::Id).gems, 1050);
  });
  Play([](Session& game) {
    game.AwaitMenu();
    // No level is offered to a card that has the copies for it.
    auto cards = ReadPlayer(game.Server(), Profile::Id).cards;
    for (int& copies : cards | std::views::values) copies = 1;
    ChangePlayer(game.Server(), Profile::Id, {.cards = cards});
    game.StartRace(101);
    game.Autopilot(0);
    game.Tap("SeeOffer");
    game.Wait(1);
    game.Shot("offer_level_up");
    const int raced = DataHolder::currentUserPlayer->id_card;
    game.Tap("BuyLevel");
    Pay(game);
    game.Expect("Bought");
    game.Wait(1);
    game.Shot("offer_level_up_bought");
    EXPECT_TRUE(ReadPlayer(game.Server(), Profile::Id).cards.contains(raced + 1));
    game.Server().Transact(Profile::Id, [](local_server::Account& account) {
      account.db.Run("UPDATE offer_progress SET races = 18");
      account.db.Run("INSERT INTO no_ads_offers VALUES (?, 0)", account.user);
    });
  });
  Play([](Session& game) {
    game.Tap("OfferModal/Buy");
    Pay(game);
    game.ExpectNot("OfferModal");
    game.Server().Transact(Profile::Id, [](local_server::Account& account) {
      EXPECT_FALSE(local_server::IsNoAdsOnOffer(account));
      account.db.Run("UPDATE offer_progress SET races = 25");
    });
  });
  Play([](Session& game) {
    game.Expect("MultiModal/Offer3");
    game.Wait(1);
    game.Shot("offer_multi");
  });
}

}  // namespace
}  // namespace journeys
