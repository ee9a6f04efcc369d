/*
 * Plays the shop against the local server and a simulated store: gem and coin packs, daily deals,
 * ads, chests and special offers, also when answers are lost, the player is logged out or the game
 * is killed in the middle of a purchase. The tests tap through Session and compare up to three
 * records that have to agree in the end: the game's balances in Profile, the player's state on the
 * server and the purchases still pending in the store. The helpers at the top do the recurring
 * steps and read those records. Several Play calls in one test are successive launches, between
 * which the server and the store keep their state.
 */
#include "local_server/features/shop.h"

#include <atomic>
#include <filesystem>

#include "engine/io/device.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/server/request_canceled_exception.h"
#include "game/server/server_api.h"
#include "game/shop/offers/offer_manager.h"
#include "game/shop/slots/premium_slots.h"
#include "game/shop/ui_shop_screen.h"
#include "game/ui/text/tmp_icons.h"
#include "journeys/support/journey.h"
#include "local_server/core/features.h"
#include "local_server/features/ads.h"
#include "local_server/world/world.h"
#include "sdk/desktop/desktop_store.h"
#include "sdk/services.h"

namespace journeys {
namespace {

using namespace game;

using Shopping = Journey;
using testing::Contains, testing::ContainsRegex, testing::Each, testing::HasSubstr, testing::Not;

// Waits for the header, so that callers meet a shop whose sections have arrived.
void OpenShop(Session& game) {
  game.Tap("ShopTab");
  game.Expect("Daily deals");
}

// Only confirms the store's sheet. The server verifies the purchase afterwards, so callers have to
// wait for its effect.
void Pay(Session& game) {
  game.Tap("SimulatedStore/Buy");
}

// Waits for the game's balance but reads the server's just once, since the game learns its new
// balance from the server. A balance that is already right passes at once, so a test that nothing
// was credited needs a pause before this call.
void ExpectGems(Session& game, int gems) {
  game.WaitUntil([gems] { return Profile::Gems == gems; }, "the new balance");
  EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, gems);
}

/// Gives the player the races and losses after which the server offers a special deal.
void MakeOffersDue(local_server::Account& account) {
  account.db.Run("INSERT INTO offer_progress (id_user, races, losses) VALUES (?, 12, 2)", account.user);
}

/// Puts the deal that holds `values` into today's `slot`, not yet bought. The shop shows it when next opened.
void ArrangeDeal(Session& game, int slot, const local_server::Json& values) {
  game.Server().Transact(Profile::Id, [&](local_server::Account& account) {
    // Called for its effect: today's deals have to exist as rows, because the UPDATE below changes
    // only what is already there.
    local_server::DescribeDailyDeals(account);
    const local_server::Json* deal = account.world.FindRow("definition_daily_deals", values);
    // A failed assertion leaves only this lambda. The test is marked as failed but runs on with
    // the old deal.
    ASSERT_TRUE(deal) << values.dump();
    account.db.Run("UPDATE daily_deals SET id_deal = ?, bought = 0 WHERE id_user = ? AND slot = ?",
                   deal->at("id"), account.user, slot);
  });
  // A shop that was built earlier would otherwise go on showing the deals it was built with.
  UIShopScreen::forceRefresh = true;
}

/// Copies of skiers and skills that the server holds for the player.
int CopiesOnServer(Session& game) {
  // Adds up the amounts and not the kinds: two copies of one skier, one of another and three of a
  // skill make 6. Tests compare the sum before and after a chest, whose contents they cannot
  // foresee.
  const local_server::PlayerState player = ReadPlayer(game.Server(), Profile::Id);
  int copies = 0;
  for (const auto& held : {player.cards, player.skills}) {
    for (const int amount : held | std::views::values) copies += amount;
  }
  return copies;
}

/// From the closed chest to the screen that it was opened from.
void OpenTheChest(Session& game) {
  game.Expect("Tap to open!");
  game.Tap("Chest");
  // CardNumber is the count of cards still to come, and taps go on until it reads 0. The pause in
  // each round lets the current card finish before the next tap.
  while (game.TextOf("CardNumber") != "0") {
    game.Wait(1);
    game.Tap("Chest");
  }
  // The end of the chest takes longer than a card. The last tap comes after it, and waiting for
  // CardNumber to go makes sure that the screen has been left.
  game.Wait(3.5f);
  game.Tap("Chest");
  game.ExpectNot("CardNumber");
}

/// Waits until the game's balances are those of the server.
void ExpectMirrorOfServer(Session& game) {
  // Read once, before the wait, so call this when the server has nothing more to credit. Coins and
  // gems are then compared as a pair, since one may arrive before the other.
  const local_server::PlayerState player = ReadPlayer(game.Server(), Profile::Id);
  game.WaitUntil(
      [&] { return std::pair(Profile::Money, Profile::Gems) == std::pair(player.coins, player.gems); },
      "the balances of the server");
}

/// Counts the queries of whole shops, from now on.
std::shared_ptr<std::atomic<int>> CountShopQueries(local_server::Traffic& traffic) {
  // The observer holds its own share of the counter, so the counter lives for as long as the
  // traffic calls it. It is atomic so that it can be raised on another thread than the one reading
  // it.
  auto builds = std::make_shared<std::atomic<int>>(0);
  traffic.Observe([builds](const local_server::Exchange& exchange) {
    // The free-coins widget asks for its own part of the sections.
    const bool sections = exchange.subjects == std::vector<std::string>{"premium_sections"};
    if (sections && exchange.body.find("daily_deals") != std::string::npos) ++*builds;
  });
  return builds;
}

/// The purchases that the store still holds, because no server has given its verdict on them.
int PendingPurchases() {
  // With an error code given, a folder that does not exist yields the end iterator instead of
  // throwing, so a store that never held anything counts as 0. Each file in the folder is one
  // purchase.
  std::error_code none;
  const auto folder =
      std::filesystem::directory_iterator(engine::Device::PersistentDataPath() / "SimulatedStore", none);
  return static_cast<int>(std::ranges::distance(folder, std::filesystem::directory_iterator()));
}

/// Purchases that the server has credited to the player, of `product` or of any.
int PurchasesOnServer(Session& game, const std::string& product = "") {
  int count = 0;
  game.Server().Transact(Profile::Id, [&](local_server::Account& account) {
    // In the SQL, product is the column and the second ? the argument. An argument of qv_nro_1_b
    // counts just the rows of that product; without one, all the player's purchases count.
    count = *account.db.Value("SELECT COUNT(*) FROM purchases WHERE id_user = ? AND ? IN ('', product)",
                              account.user, product);
  });
  return count;
}

// The server sold the chest, but its answer was lost and every repeat refused: the game looks up what the
// server answered and opens the chest, so that nobody buys it twice for want of seeing it.
TEST_F(Shopping, AGemChestWhoseAnswerWasLostIsOpenedAsTheServerAnswered) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.level = 4, .coins = 0, .gems = 500});
    OpenShop(game);
    game.Wait(1);
    const int copies = CopiesOnServer(game);
    game.AllowError("FAILED QUERY");
    game.AllowError("The server is busy");
    std::atomic<int> purchases = 0;
    game.Server().traffic().Observe([&](const local_server::Exchange& exchange) {
      purchases += exchange.body.find("premium_take") != std::string::npos;
    });
    // afterWork lets the server carry out the sale before the answer turns into a 502. The four
    // refusals planted next are met after it, in this order, by the repeats.
    game.Server().traffic().Spoil("chests", {.status = 502, .afterWork = true});
    game.Server().traffic().Spoil("chests", local_server::Fault::Error("The server is busy"), 4);
    game.Tap("RankText");
    game.Tap("ButtonHolder");
    // Each Retry uses up one of the four refusals. After the fourth the game turns to looking the
    // sale up, and the chest opens.
    for (int retry = 0; retry < 4; ++retry) {
      game.Tap("ConnectionPanel/Retry");
      game.Wait(1);
    }
    OpenTheChest(game);
    EXPECT_GT(CopiesOnServer(game), copies);
    EXPECT_LT(ReadPlayer(game.Server(), user).gems, 500);
    // The lost one and its four repeats; the look-up found the sale, and nothing asked for another.
    EXPECT_EQ(purchases, 5);
    ExpectMirrorOfServer(game);
  });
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
    // The game already has 0 gems, so the check for 0 would pass at once; the pause gives a wrong
    // credit time to arrive.
    game.Wait(1);
    game.Shot("shop_gems");
    ExpectGems(game, 0);
    game.Tap("A few gems");
    Pay(game);
    ExpectGems(game, 80);

    game.Tap("Pocket money");
    game.Tap("FirstButton");
    // The coins cost 60 of the 80 gems, which leaves 20. The daily pack below then adds its first
    // 40 and makes 60.
    ExpectGems(game, 20);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).coins, 1000);
    game.Shot("shop_coins");

    const Ref<ScrollView> list = game.Expect("Shop/List")->Get<ScrollView>();
    game.Tap("Every day");
    // Read after the tap, which may itself scroll the list, and before the payment, after which
    // the shop is rebuilt.
    const float place = list->Offset().y;
    Pay(game);
    ExpectGems(game, 60);
    // The shop is built anew for the pack's countdown, where the player was.
    game.Expect("CountdownCtrl");
    game.Wait(1);
    EXPECT_NEAR(list->Offset().y, place, 1);

    const int copies = CopiesOnServer(game);
    game.Tap("RankText");
    game.Tap("ButtonHolder");
    OpenTheChest(game);
    EXPECT_GT(CopiesOnServer(game), copies);
    ExpectMirrorOfServer(game);
    EXPECT_LT(Profile::Gems, 60);
  });
  // A day and an hour, so that the daily pack's next 40 gems are due at the following launch.
  Skip(std::chrono::hours(25));
  Play([](Session& game) {
    game.AwaitMenu();
    // What the chest cost and held is not fixed, so the second day counts from the balance it
    // starts with.
    const int gems = Profile::Gems;
    OpenShop(game);
    game.Tap("Collect");
    ExpectGems(game, gems + 40);
  });
}

TEST_F(Shopping, ARestartAsASpecialOfferClosesSendsNothingWithoutAPlayer) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.level = 3, .gems = 0});
    // The special deal shows itself at a start of the game, so it is made due here and met in the
    // next Play.
    game.Server().Transact(user, MakeOffersDue);
  });
  Play([](Session& game) {
    game.Expect("OfferModal");
    game.Wait(1);
    game.Tap("OfferModal/Close");
    game.Expect("SideBoxImage");
    OpenShop(game);
    game.Tap("Handful");
    game.Expect("A better deal");
    game.Tap("Special/Frame/Close");
    // The offer's last frame of closing falls in the absence, and its answer comes after the restart.
    game.Wait(8 * Session::FRAME);
    const Ref<GameManager> before = GameManager::Instance();
    // 90,000 seconds are 25 hours, far beyond the five minutes in the background that restart the
    // game.
    game.Minimise(90'000);
    // Both halves are needed: the old manager alone would satisfy the second, and the first can be
    // true before a new manager exists.
    game.WaitUntil([&] { return !before && GameManager::Instance(); }, "the restart");
    game.AwaitMenu();
    // The pack tapped before the absence is not bought by the game that ended.
    EXPECT_FALSE(game.Sees("SimulatedStore"));
    ExpectGems(game, 0);
  });
}

TEST_F(Shopping, EachKindOfDailyDealCanBeHadOnceADay) {
  // Adds up the bought marks of all slots, so the expected number is a running total: 2 after the
  // skier and the skill, 3 with the chest and 4 with the ad deal. The pause lets the last purchase
  // reach the server.
  const auto expectBought = [](Session& game, int deals) {
    game.Wait(1);
    game.Server().Transact(Profile::Id, [deals](local_server::Account& account) {
      EXPECT_EQ(account.db.Value("SELECT SUM(bought) FROM daily_deals WHERE id_user = ?", account.user),
                deals);
    });
  };
  Play([&](Session& game) {
    const int user = game.StartAsPlayer({.level = 4, .coins = 5000, .gems = 500});
    // Fixes the chest's price at 180 coins, on which the comparison of coins before and after it
    // depends.
    ArrangeDeal(game, 5, {{"type_reward", "chests"}, {"price_coins", 180}});
    OpenShop(game);
    // The free coins are no daily deal: they raise the balance but not the count of deals bought.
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
      // The window has to be gone before the next round, whose tap on FirstButton could otherwise
      // hit the old one.
      game.ExpectNot("FirstButton");
    }
    expectBought(game, 2);
    game.Tap("DailyDeal#2");
    game.Wait(1);
    // A deal that has been bought no longer opens its window, so no second payment can start from
    // it.
    EXPECT_FALSE(game.Sees("FirstButton"));
    EXPECT_EQ(Profile::Money, ReadPlayer(game.Server(), user).coins);
    const int coins = ReadPlayer(game.Server(), user).coins;
    game.Tap("DailyDeal#5");
    game.Tap("ButtonHolder");
    game.Expect("Tap to open!");
    expectBought(game, 3);
    // Less the price, and plus the bronze chest's coins, which are fewer.
    EXPECT_LT(ReadPlayer(game.Server(), user).coins, coins);
  });
  Play([&](Session& game) {
    game.AwaitMenu();
    OpenShop(game);
    game.Tap("DailyDeal#1");
    game.Tap("SimulatedAd/Continue");
    // The total goes on from 3 in a new launch, so the earlier purchases were not forgotten with
    // the old game.
    expectBought(game, 4);
  });
}

TEST_F(Shopping, EveryPriceGroupsItsThousandsAsTheAmountsDo) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 4, .coins = 5000, .gems = 500});
    OpenShop(game);
    std::vector<std::string> prices;
    for (const auto& slot : Scenes::FindAll<PremiumSlot>()) {
      // Slots that have no price text are passed over.
      if (const engine::Ref<engine::Object> price = slot->Owner().Find("PriceText"))
        prices.push_back(price->Get<engine::Text>()->text);
    }
    // Each also holds for an empty list, so this first proves that prices were collected, among
    // them one above a thousand. The next check then rejects four digits in a row, such as 4500.
    EXPECT_THAT(prices, Contains(HasSubstr("4 500")));
    EXPECT_THAT(prices, Each(Not(ContainsRegex("[0-9]{4}"))));
  });
}

TEST_F(Shopping, TheAdDealPaysCoinsGemsOrAChest) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 4, .coins = 0, .gems = 0});
    for (const char* kind : {"money", "gems", "chests"}) {
      SCOPED_TRACE(kind);
      // A price of 0 in both currencies picks the deal that is paid for with an ad. Arranging it
      // also clears the bought mark that the previous round left on the slot.
      ArrangeDeal(game, 1, {{"type_reward", kind}, {"price_coins", 0}, {"price_gems", 0}});
      // Leaving the shop and opening it again is what brings the newly arranged deal onto the
      // screen.
      game.Tap("HomeTab");
      OpenShop(game);
      game.Shot(std::string("shop_ad_deal_") + kind);
      const int copies = CopiesOnServer(game);
      game.Tap("DailyDeal#1");
      game.Tap("SimulatedAd/Continue");
      if (kind == std::string("chests")) {
        OpenTheChest(game);
        EXPECT_GT(CopiesOnServer(game), copies);
      }
      game.Expect("DailyDeal/Collected");
      ExpectMirrorOfServer(game);
    }
    const local_server::PlayerState player = ReadPlayer(game.Server(), Profile::Id);
    // Lower bounds, because the chest may add coins and gems of its own to what the first two
    // deals paid.
    EXPECT_GE(player.coins, 80);
    EXPECT_GE(player.gems, 4);
    // The last round's deal has been taken, so tapping it again must not start another ad.
    game.Tap("DailyDeal#1");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("SimulatedAd"));
  });
}

TEST_F(Shopping, ADealPricedInGemsShowsTheGemAndOpensItsChest) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 4, .coins = 0, .gems = 100});
    ArrangeDeal(game, 5, {{"type_reward", "chests"}, {"id_tier", 2}, {"price_gems", 30}});
    OpenShop(game);
    EXPECT_EQ(game.Expect("DailyDeal/Tag/ButtonText#5")->Get<engine::Text>()->text, TmpIcons::gem + " 30");
    const int copies = CopiesOnServer(game);
    game.Tap("DailyDeal#5");
    game.Tap("ButtonHolder");
    OpenTheChest(game);
    EXPECT_GT(CopiesOnServer(game), copies);
    // Less the price, and whatever gems the chest held.
    EXPECT_LT(ReadPlayer(game.Server(), Profile::Id).gems, 100);
    ExpectMirrorOfServer(game);
  });
}

TEST_F(Shopping, ASkierOfTheThirdTierIsSoldForGems) {
  Play([](Session& game) {
    // Points into the server's world and is used long after the transaction that finds it, so the
    // world's items must stay where they are meanwhile.
    const local_server::Item* skier = nullptr;
    game.Server().Transact([&](local_server::Context& context) {
      for (const local_server::Item& item : context.world.items | std::views::values) {
        if (!skier && item.kind == local_server::RewardType::Cards && item.tier == 3 && item.level == 1)
          skier = &item;
      }
    });
    ASSERT_TRUE(skier);
    // The player owns the skier's resort and one copy of the skier, so the deal sells a second
    // one. That also makes the look-up with at() below valid from the start, as it would throw for
    // a skier not held.
    game.StartAsPlayer(
        {.level = 4, .coins = 0, .gems = 100, .cards = {{skier->id, 1}}, .resorts = {skier->resort}});
    ArrangeDeal(game, 2, {{"type_reward", "cards"}, {"id_type", skier->type}});
    OpenShop(game);
    EXPECT_EQ(game.Expect("DailyDeal/Tag/ButtonText#2")->Get<engine::Text>()->text, TmpIcons::gem + " 25");
    game.Tap("DailyDeal#2");
    game.Expect("FirstButton");
    game.Shot("shop_deal_in_gems");
    EXPECT_EQ(game.Expect("FirstButton/Label")->Get<engine::Text>()->text, TmpIcons::gem + " 25");
    game.Tap("FirstButton");
    game.WaitUntil([&] { return ReadPlayer(game.Server(), Profile::Id).cards.at(skier->id) == 2; },
                   "the copy on the server");
    // 100 gems less the price of 25. The server's copy count was awaited first, so the sale is
    // complete when this is read.
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, 75);
    ExpectMirrorOfServer(game);
  });
}

TEST_F(Shopping, TheClubsDealIsOpenWhileThePlayerIsInAClub) {
  // For a player without a club the deal leads to the list of clubs instead of a purchase. The
  // shop is opened again at the end, where callers look at the slot.
  const auto joinFromTheDeal = [](Session& game) {
    game.Tap("DailyDeal#6");
    game.Tap("Frost Foxes");
    game.Tap("ActionButton");
    game.Expect("MemberView");
    OpenShop(game);
  };
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 4, .coins = 5000, .gems = 500});
    OpenShop(game);
    game.Expect("LockedClubSlot");
    joinFromTheDeal(game);
    game.ExpectNot("LockedClubSlot");
    game.Tap("ClubsTab");
    game.Tap("InfoTab");
    game.Tap("LeaveButton");
    game.Tap("Yes");
    game.Expect("NoClubView");
    OpenShop(game);
    // Leaving the club locks the deal again. The second joining shows that this is not final, and
    // only then is the deal bought.
    game.Expect("LockedClubSlot");
    joinFromTheDeal(game);
    game.Shot("shop_club_deal");
    game.Tap("DailyDeal#6");
    game.Tap("FirstButton");
    game.ExpectNot("FirstButton");
    game.Wait(1);
    game.Server().Transact(Profile::Id, [](local_server::Account& account) {
      EXPECT_EQ(
          account.db.Value("SELECT bought FROM daily_deals WHERE id_user = ? AND slot = 6", account.user), 1);
    });
    ExpectMirrorOfServer(game);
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
    // This reads the server directly and not through its traffic, so it works although the game's
    // requests are being dropped.
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, 0);
  });
  // The first launch delivers the 80 gems. The second must still find 80 and not 160, which would
  // mean that the purchase had been delivered twice.
  for (int launch = 0; launch < 2; ++launch) {
    Play([](Session& game) {
      game.AwaitMenu();
      game.Wait(1);
      ExpectGems(game, 80);
    });
  }
}

TEST_F(Shopping, AVerificationThatEndsWithoutAVerdictLeavesThePurchaseWithTheStore) {
  Play([](Session& game) {
    game.ExpectError("Something went wrong");
    game.ExpectError("Purchase is not valid, backend verification failed");
    game.StartAsPlayer({.gems = 0});
    OpenShop(game);
    game.Tap("A few gems");
    // The server answers this one request with an error, which says neither yes nor no about the
    // purchase.
    game.Server().traffic().Spoil("premium_buy", local_server::Fault::Error());
    Pay(game);
    // The answer has to be in before the store is looked at; earlier, the purchase would be
    // pending in any case.
    game.AwaitAnswers("premium_buy", 1);
    EXPECT_EQ(PendingPurchases(), 1);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, 0);
  });
  Play([](Session& game) {
    game.AwaitMenu();
    ExpectGems(game, 80);
    // The store may let go of the purchase a little after the gems have arrived, hence a wait and
    // not a single look.
    game.WaitUntil([] { return PendingPurchases() == 0; }, "the store to forget the purchase");
  });
}

TEST_F(Shopping, AFailedQueryIsTriedAgainAfterAPauseAndRebuildsFollowOneAnother) {
  Play([](Session& game) {
    game.ExpectError("Something went wrong");
    local_server::Traffic& traffic = game.Server().traffic();
    const auto builds = CountShopQueries(traffic);
    // Fails every query until Mend, so the count tells when the game tries again by itself.
    traffic.Spoil("premium_sections", local_server::Fault::Error(), local_server::Traffic::ALWAYS);
    game.StartAsPlayer();
    game.Tap("ShopTab");
    game.Expect("FreeCoins");
    game.Wait(1);
    EXPECT_EQ(*builds, 1);
    // The shop's query is still the only one after waits of 1 and 10. After 25 more there are two,
    // so the retry falls somewhere in that last stretch.
    game.Wait(10);
    EXPECT_EQ(*builds, 1);
    game.Wait(25);
    EXPECT_EQ(*builds, 2);

    traffic.Mend();
    game.Expect("Daily deals");
    game.Wait(1);
    // Taken from a shop built once, as the measure for the rebuilt one further down.
    const size_t headers = Scenes::FindAll<PremiumHeader>().size();
    EXPECT_GE(headers, 4);
    traffic.Spoil("premium_sections", {.hold = true}, local_server::Traffic::ALWAYS);
    // With no patience the steps below do not wait for the held answer. The old value is kept and
    // put back after Mend, when answers flow again.
    const auto usualPatience = std::exchange(game.patience, std::chrono::milliseconds(0));
    const Ref<UIShopScreen> shop = Scenes::FindFirst<UIShopScreen>();
    shop->Refresh();
    // The failed query, its retry and the one that succeeded after Mend make 3; the held one is
    // the fourth.
    game.WaitUntil([&] { return *builds == 4; }, "the shop's query");
    shop->Refresh();
    game.Wait(1);
    traffic.Mend();
    game.patience = usualPatience;
    game.Expect("Daily deals");
    game.Wait(2);
    // Two rebuilds have followed each other, and neither may leave its predecessor's headers
    // behind or add a second set.
    EXPECT_EQ(Scenes::FindAll<PremiumHeader>().size(), headers);
    // The refresh asked for during the held query came after it.
    EXPECT_EQ(*builds, 5);
  });
}

TEST_F(Shopping, WithoutAStoreTheShopStillOpensAndSellsForGems) {
  Play([](Session& game) {
    // Has to be set before the player starts, as the store is initialised during the start. The
    // cast to a reference throws if another kind of store is installed.
    dynamic_cast<sdk::DesktopStore&>(*sdk::Installed().store).failToInitialize = true;
    game.ExpectError("OnInitializeFailed InitializationFailureReason:PurchasingUnavailable");
    game.ExpectError("BuyProductID FAIL. Not initialized.");
    game.StartAsPlayer({.coins = 0, .gems = 100});
    OpenShop(game);
    // Prices of gem packs come from the store, so without one a dash stands in their place.
    EXPECT_EQ(game.TextOf("GemPack/PriceText"), "–");
    game.Shot("shop_without_store");
    game.Tap("A few gems");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("SimulatedStore"));
    game.Tap("Pocket money");
    game.Tap("FirstButton");
    // The coins are paid for in gems, 100 less 60, and need no store.
    ExpectGems(game, 40);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).coins, 1000);
  });
}

TEST_F(Shopping, AReceiptThatTheStoreDidNotSignIsRefusedAndForgotten) {
  Play([](Session& game) {
    // Has to be in place before the purchase, so that its receipt is one the server refuses.
    Config().storeKey = "a key of the player's own";
    game.ExpectError("Purchase is not valid, backend verification failed");
    game.StartAsPlayer({.gems = 0});
    OpenShop(game);
    game.Tap("A few gems");
    Pay(game);
    // A refusal is a verdict, so the store drops the purchase, whereas an answer that is a mere
    // error leaves it pending.
    game.WaitUntil([] { return PendingPurchases() == 0; }, "the store to forget the purchase");
    game.Wait(1);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, 0);
    EXPECT_EQ(Profile::Gems, 0);
  });
  Play([](Session& game) {
    game.AwaitMenu();
    game.Wait(2);
    // With nothing left in the store there is nothing to verify at the next start, so no request
    // goes out.
    EXPECT_EQ(game.Server().traffic().Count("premium_buy"), 0);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, 0);
  });
}

/// A game that the system kills while a purchase is under way, as a phone does with one that it needs the
/// memory of. Killed at the store's sheet, nothing was paid; killed later, the purchase is delivered at the
/// next start, whether or not the server had already credited it, and once only.
class KilledShopping : public Journey {
 protected:
  // In the order of a purchase: the sheet is open, the request is sent but dropped, the request is
  // carried out but its answer held back.
  enum class Moment { AtTheSheet, BeforeTheServerHearsOfIt, WhileTheServerAnswers };

  // Takes a purchase of 80 gems up to the given moment, kills the game there and launches it
  // twice. The store's pending purchases, the player's gems and the server's purchase rows are
  // checked on both launches.
  void KillAndRelaunch(Moment moment) {
    PlayAndKill([moment](Session& game) {
      game.StartAsPlayer({.gems = 0});
      OpenShop(game);
      game.Tap("A few gems");
      game.Expect("SimulatedStore/Buy");
      // Returning from here ends the session, so the game is killed with the sheet still open and
      // nothing paid.
      if (moment == Moment::AtTheSheet) return;
      local_server::Traffic& traffic = game.Server().traffic();
      game.AllowError("");
      // Just one of the two faults is set, since AtTheSheet has already returned. A held request
      // reaches the server and is credited; a dropped one is not.
      traffic.Spoil("premium_buy",
                    {.hold = moment == Moment::WhileTheServerAnswers,
                     .drop = moment == Moment::BeforeTheServerHearsOfIt},
                    local_server::Traffic::ALWAYS);
      // No answer will come, so the session must not wait for one after the payment.
      game.patience = {};
      Pay(game);
      game.WaitUntil([&] { return traffic.Count("premium_buy") > 0; }, "the verification request");
      EXPECT_EQ(PendingPurchases(), 1);
      // Whether the server had credited the purchase before the kill is what tells the two later
      // moments apart: 80 gems or 0. The outcome after the relaunch has to be the same for both.
      const int credited = moment == Moment::WhileTheServerAnswers ? 80 : 0;
      game.WaitUntil([&] { return ReadPlayer(game.Server(), Profile::Id).gems == credited; }, "the server");
    });
    const int paid = moment == Moment::AtTheSheet ? 0 : 80;
    for (int launch = 0; launch < 2; ++launch) {
      Play([paid](Session& game) {
        game.AwaitMenu();
        // Waits for the store to be empty before looking at the gems, and then a little longer, so
        // that a second delivery would show as 160 gems or as two rows.
        game.WaitUntil([] { return PendingPurchases() == 0; }, "the store to forget the purchase");
        game.Wait(1);
        ExpectGems(game, paid);
        EXPECT_EQ(PurchasesOnServer(game), paid > 0 ? 1 : 0);
      });
    }
  }
};

TEST_F(KilledShopping, AtTheStoresSheetNothingIsPaid) {
  KillAndRelaunch(Moment::AtTheSheet);
}

TEST_F(KilledShopping, BeforeTheServerHearsOfThePurchase) {
  KillAndRelaunch(Moment::BeforeTheServerHearsOfIt);
}

TEST_F(KilledShopping, WhileTheServerAnswersThePurchase) {
  KillAndRelaunch(Moment::WhileTheServerAnswers);
}

/// Past the races of the three-offer card, whose dialog is the first to show. The first offer has been seen.
void ArrangeThreeOfferCard(Session& game, int user) {
  game.Server().Transact(user, [](local_server::Account& account) {
    account.db.Run("INSERT INTO offer_progress (id_user, races, losses) VALUES (?, 25, 2)", account.user);
    // 48 * 3600 is 172,800 seconds, a time two days ahead of the server's clock.
    account.db.Run("INSERT INTO offers VALUES (?, 1, ?, 0, 0)", account.user, account.now + 48 * 3600);
  });
}

// Cancelling in the store changes nothing. Input is off while an offer is bought, and the connection panel
// still takes the tap that ends an outage.
TEST_F(Shopping, AnOfferOfTheThreeOfferCardIsBoughtThroughAnOutage) {
  // Arranged in a launch of its own, because the card is the dialog that opens at the next start.
  Play([](Session& game) { ArrangeThreeOfferCard(game, game.StartAsPlayer({.level = 3, .gems = 0})); });
  Play([](Session& game) {
    game.AllowError("");
    game.Expect("MultiModal/Offer3");
    const int copies = CopiesOnServer(game);
    game.Tap("MultiModal/Offer3/Buy");
    game.Tap("SimulatedStore/Cancel");
    // The card asks the server for its offers again.
    game.Wait(3);
    EXPECT_EQ(PurchasesOnServer(game), 0);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).gems, 0);
    game.Server().traffic().Spoil("premium_buy", {.drop = true}, local_server::Traffic::ALWAYS);
    game.Tap("MultiModal/Offer2/Buy");
    Pay(game);
    game.Expect("No connection");
    game.Shot("offer_outage");
    // The store has been paid by now, but the server has heard nothing, so no purchase may be on
    // record yet.
    EXPECT_EQ(PurchasesOnServer(game, "qv_nro_1_b"), 0);
    game.Server().traffic().Mend();
    game.Tap("Retry");
    OpenTheChest(game);
    // Retry repeats the verification of the same payment, and exactly one purchase comes of it.
    EXPECT_EQ(PurchasesOnServer(game, "qv_nro_1_b"), 1);
    EXPECT_GT(CopiesOnServer(game), copies);
    // A lower bound, as the chest may have held gems on top of the 400.
    EXPECT_GE(ReadPlayer(game.Server(), Profile::Id).gems, 400);
    ExpectMirrorOfServer(game);
  });
}

TEST_F(Shopping, AnOfferTappedWithNoConnectionIsNotBought) {
  Play([](Session& game) { ArrangeThreeOfferCard(game, game.StartAsPlayer({.level = 3, .gems = 0})); });
  Play([](Session& game) {
    game.Expect("MultiModal/Offer3");
    // Set before the tap: without a connection the offer must not even open the store's sheet.
    engine::Device::SimulateReachability(engine::Device::Reachability::None);
    game.Tap("MultiModal/Offer3/Buy");
    game.Wait(1);
    EXPECT_FALSE(game.Sees("SimulatedStore/Cancel"));
    // Ends the simulated state. The same button then opens the sheet, so the failed attempt has
    // left nothing blocked.
    engine::Device::SimulateReachability(std::nullopt);
    game.Tap("MultiModal/Offer3/Buy");
    game.Tap("SimulatedStore/Cancel");
  });
}

// Being logged out in the middle of a purchase leaves it with the store, for the next start.
TEST_F(Shopping, ALogoutDuringAnOfferPurchaseLeavesItForTheNextStart) {
  Play([](Session& game) { ArrangeThreeOfferCard(game, game.StartAsPlayer({.level = 3, .gems = 0})); });
  Play([](Session& game) {
    game.AllowError("");
    game.Expect("MultiModal/Offer3");
    game.Tap("MultiModal/Offer3/Buy");
    // Falls between choosing the offer and paying for it, so the verification goes out with a
    // token that the server has replaced.
    local_server::ReplaceToken(game.Server(), Profile::Id);
    Pay(game);
    game.Tap("Log in");
    game.AwaitMenu();
    EXPECT_EQ(PurchasesOnServer(game, "qv_nro_1_a"), 0);
    // Logging in again does not deliver the purchase within the same run. It stays pending until
    // the launch below.
    EXPECT_EQ(PendingPurchases(), 1);
  });
  Play([](Session& game) {
    game.AwaitMenu();
    game.WaitUntil([&] { return PurchasesOnServer(game, "qv_nro_1_a") == 1; }, "the purchase to arrive");
    game.WaitUntil([] { return PendingPurchases() == 0; }, "the store to forget the purchase");
  });
}

TEST_F(Shopping, TheHomeScreenAndTheShopBuiltInAdvanceBothGetTheOffers) {
  Play([](Session& game) {
    game.Server().Transact(game.StartAsPlayer({.level = 3}), [](local_server::Account& account) {
      MakeOffersDue(account);
      // Marks the first offer as already seen, so the home screen shows it in its side box and
      // does not open the dialog.
      account.db.Run("INSERT INTO offers VALUES (?, 1, ?, 0, 0)", account.user, account.now + 48 * 3600);
    });
  });
  Play([](Session& game) {
    // Has to observe before the menu appears, or the query that builds the shop in advance would
    // be missed.
    const auto builds = CountShopQueries(game.Server().traffic());
    game.AwaitMenu();
    game.Expect("SideBoxImage");
    game.Wait(3);
    EXPECT_FALSE(game.Sees("OfferModal"));
    EXPECT_EQ(*builds, 1);
    OpenShop(game);
    game.Expect("Offer1/Buy");
    // Still the one query from before the shop was opened: opening it uses what was built in
    // advance, offers included.
    EXPECT_EQ(*builds, 1);
  });
}

TEST_F(Shopping, TheSpecialOffersAreToldOfAndACancelledQueryReachesItsCaller) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.level = 3});
    const Ref<OfferManager> offers = OfferManager::Instance();
    EXPECT_FALSE(game.Await(offers->GetAllSpecialOffers()));
    // The offer falls due while the game runs, and the next query has to report it without a
    // restart.
    game.Server().Transact(user, MakeOffersDue);
    EXPECT_TRUE(game.Await(offers->GetAllSpecialOffers()));
    // Started but not awaited, so the reset meets it under way. The cancellation must come out of
    // the await as an exception and not as a plain false.
    const Task<bool> cancelled = offers->GetAllSpecialOffers();
    ServerApi::Reset();
    EXPECT_THROW(game.Await(cancelled), RequestCanceledException);
  });
}

TEST_F(Shopping, OffersComeAfterEnoughRaces) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.level = 3, .gems = 0});
    game.Server().Transact(user, MakeOffersDue);
  });
  Play([](Session& game) {
    game.Expect("OfferModal");
    game.Wait(1);
    game.Shot("offer_modal");
    game.Expect("OfferModal");
    game.Wait(1);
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
    // The 750 gems from the special deal plus at least 300 from this offer; its chest may add
    // more.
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
    // The next level of a skier is a card of its own with the following id, which is why raced + 1
    // is looked for: absent after cancelling, present after paying.
    const int raced = DataHolder::currentUserPlayer->id_card;
    game.Tap("BuyLevel");
    game.Tap("SimulatedStore/Cancel");
    game.Expect("SeeOffer");
    EXPECT_FALSE(ReadPlayer(game.Server(), Profile::Id).cards.contains(raced + 1));
    game.Tap("SeeOffer");
    game.Tap("BuyLevel");
    Pay(game);
    game.Expect("Bought");
    game.Wait(1);
    game.Shot("offer_level_up_bought");
    EXPECT_TRUE(ReadPlayer(game.Server(), Profile::Id).cards.contains(raced + 1));
    game.Server().Transact(Profile::Id, [](local_server::Account& account) {
      // Written at the end of a launch because the next start chooses its dialog by these rows: 18
      // races and the row below lead to the offer without ads, 25 further down to the card with
      // three offers.
      account.db.Run("UPDATE offer_progress SET races = 18");
      account.db.Run("INSERT INTO no_ads_offers VALUES (?, 0)", account.user);
    });
  });
  Play([](Session& game) {
    game.Tap("OfferModal/Buy");
    Pay(game);
    game.ExpectNot("OfferModal");
    game.Server().Transact(Profile::Id, [](local_server::Account& account) {
      // Once it has been bought, the server must no longer offer it, or it would stand in the way
      // of the dialog expected next.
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
