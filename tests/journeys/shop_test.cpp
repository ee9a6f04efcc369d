#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "journeys/support/journey.h"
#include "local_server/core/features.h"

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
    const int user = game.StartAsPlayer({.gems = 0});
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
  });
}

}  // namespace
}  // namespace journeys
