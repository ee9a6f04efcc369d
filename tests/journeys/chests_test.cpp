/*
 * Opens chests after a countdown or for gems, singly or four in a row, and checks that the player
 * ends up with what the server recorded. A test seeds the slots on the local server, may spoil or
 * hold chosen requests through its traffic, and taps or clicks its way to an opening. DealChest
 * then goes through the cards and leaves the chest. ExpectMirrorOfServer comes after it, as it
 * needs the game back at the menu to compare the client with the server.
 */
#include <mutex>
#include <set>

#include "engine/ui/button.h"
#include "game/collection/chests/chest_navigation.h"
#include "game/collection/chests/instant_chest.h"
#include "game/collection/chests/slots/full_chests_modal.h"
#include "game/core/profile/profile.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"

namespace journeys {
namespace {

using namespace game;
using namespace std::chrono_literals;

/// From the closed chest to the tap that leaves it.
void DealChest(Session& game, const std::string& shot) {
  game.Expect("Tap to open!");
  game.Wait(0.8f);
  game.Shot(shot + "_closed");
  game.Tap("Chest");
  game.Wait(0.7f);
  game.Shot(shot + "_burst");
  // The counter has to reach zero before the pause for the summary. If it reads 2, 1 and then 0,
  // the loop taps twice, and the tap after the summary is the one that leaves the chest.
  while (game.TextOf("CardNumber") != "0") {
    game.Wait(1);
    game.Shot(shot + "_card");
    game.Tap("Chest");
  }
  game.Wait(3.5f);
  game.Shot(shot + "_summary");
  game.Tap("Chest");
}

void ExpectMirrorOfServer(Session& game) {
  // Waits for the menu first; comparing while a chest is still being dealt could find the client
  // behind the server.
  game.Expect("GoSkiButton");
  const auto player = ReadPlayer(game.Server(), Profile::Id);
  EXPECT_EQ(Profile::Money, player.coins);
  EXPECT_EQ(Profile::Gems, player.gems);
  for (const auto& [id, copies] : player.cards) EXPECT_EQ(Profile::FindCard(id).value().amount, copies);
  for (const auto& [id, copies] : player.skills) EXPECT_EQ(Profile::FindSkill(id).value().amount, copies);
}

TEST_F(Journey, AChestUnlocksAcrossLaunchesAndIsBoughtOnceAndDealt) {
  Play([](Session& game) {
    // No coins at the start, so those that Profile holds at the end came with the chest.
    game.StartAsPlayer({.level = 2, .coins = 0, .gems = 50, .chests = {{.tier = 3}, {.tier = 1}}});
    game.Tap("Slot1");
    game.Tap("Start unlocking");
    game.Expect("UnlockingCountdown");
    game.Shot("chest_slot_dialog");
  });
  Skip(1h);
  Play([](Session& game) {
    game.AwaitMenu();
    // An hour and a few seconds are gone from a countdown of whole hours, so its minutes read 59.
    game.Expect("*59:*");
    game.Wait(1);
    game.Shot("chest_slots");
    game.Tap("Slot1");
    const auto pay = game.Expect("PayToOpenButton")->Get<Button>();
    // Clicks the button object twice with nothing in between, where a tap would look for it again.
    // The count of action_buy below shows that the second click buys nothing.
    pay->Click();
    pay->Click();
    DealChest(game, "chest");
    game.Tap("SimulatedAd/Close");
    ExpectMirrorOfServer(game);
    EXPECT_EQ(game.Server().traffic().Count("action_buy"), 1);
    EXPECT_GT(Profile::Money, 0);
    EXPECT_EQ(ReadPlayer(game.Server(), Profile::Id).chests.size(), 1u);
  });
}

TEST_F(Journey, FourChestsAreBoughtOpenAndDealtInARow) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.gems = 200, .chests = {{1}, {2}, {1}, {1}}});
    // The task yields whether the player may go on to race; closing the dialog answers no.
    const Task<bool> mayRace = FullChestsModal::Show();
    game.Tap("Frame/Close");
    EXPECT_FALSE(game.Await(mayRace));

    game.Tap("GoSkiButton");
    game.Tap("PlayButton");
    game.Expect("OpenAllButton");
    game.Wait(0.5f);
    game.Shot("chests_full");
    game.Tap("OpenAllButton");
    for (int i = 0; i < 4; ++i) DealChest(game, "chests_" + std::to_string(i));
    game.Tap("HomeButton");
    ExpectMirrorOfServer(game);
    EXPECT_TRUE(ReadPlayer(game.Server(), user).chests.empty());
  });
}

TEST_F(Journey, APaidChestWhoseContentsFailStaysReadyAndClosingItsDialogHarmsNothing) {
  Play([](Session& game) {
    game.StartAsPlayer({.gems = 50, .chests = {{.tier = 1, .secondsLeft = 200}, {.tier = 2}}});
    game.Tap("Slot2");
    game.Wait(3);
    // Spoiled before the click, so that the gems are taken but the request for the contents that
    // follows is refused.
    game.Server().traffic().Spoil("chests", local_server::Fault::Error());
    const auto pay = game.Expect("PayToOpenButton")->Get<Button>();
    pay->Click();
    // The dialog goes while its purchase is still under way, so the opening must not depend on it.
    game.Expect("SlotDialog")->Destroy();
    game.Expect("Slot2/OpenedContent");
    game.Wait(2);

    // The refused contents are asked for again behind the connection panel.
    game.Tap("ConnectionPanel/Retry");
    DealChest(game, "chest_retried");
    ExpectMirrorOfServer(game);
    EXPECT_EQ(game.Server().traffic().Count("action_buy"), 1);
  });
}

// The slot opens when its countdown ends, and the bar must not wait for the server to say so.
TEST_F(Journey, TheTopBarSaysAChestIsReadyAsSoonAsTheSlotDoes) {
  Play([](Session& game) {
    game.StartAsPlayer({.chests = {{.tier = 1, .secondsLeft = 5}}});
    game.Expect("TopPanel/TimeToUnlockChest");
    game.patience = std::chrono::milliseconds(100);
    // With the requests held until Mend, the slot has to open by the client's own countdown.
    game.Server().traffic().Spoil("", {.hold = true}, local_server::Traffic::ALWAYS);
    game.Expect("Slot1/OpenedContent");
    EXPECT_FALSE(game.Sees("TopPanel/TimeToUnlockChest")) << game.TextOf("TopPanel/TimeToUnlockChest");
    EXPECT_TRUE(game.Sees("TopPanel/NotificationImage"));
    game.Server().traffic().Mend();
  });
}

TEST_F(Journey, AChestOpenedForGemsIsShownWithItsTierThoughAReloadHasEmptiedItsSlot) {
  Play([](Session& game) {
    game.StartAsPlayer({.gems = 200, .chests = {{.tier = 1, .secondsLeft = 200}, {.tier = 2}}});
    game.Tap("Slot2");
    game.Expect("PayToOpenButton")->Get<Button>()->Click();
    // The opening frees the slot on the server, and this reload hears of it before the contents arrive.
    const Task<> reload = Profile::LoadChests();
    DealChest(game, "chest_instant");
    // Were the reload still on its way, the slot would not have been emptied during the deal and
    // the test would prove nothing.
    EXPECT_TRUE(reload.IsDone());
    ExpectMirrorOfServer(game);
  });
}

TEST_F(Journey, ARefusedOpeningOfAReadySlotIsOfferedAgainBehindTheConnectionPanel) {
  Play([](Session& game) {
    game.StartAsPlayer({.chests = {{.tier = 1, .secondsLeft = 0}}});
    game.Expect("Slot1/OpenedContent");
    // After the home screen's own reload of the slots.
    game.Wait(3);
    game.Server().traffic().Spoil("chests", local_server::Fault::Error());
    game.Tap("Slot1");
    game.Expect("ConnectionPanel/Retry");
    game.Shot("chest_open_refused");
    game.Tap("ConnectionPanel/Retry");
    DealChest(game, "chest_open_retried");
    ExpectMirrorOfServer(game);
    EXPECT_EQ(Profile::EquippedChests[0]->status, CooldownChestStatus::NO_CHEST);
  });
}

// Each ask of one opening is the same opening to the server, and after the last the player reads that it
// did not go through. The chest stays ready.
TEST_F(Journey, AnOpeningRefusedForGoodIsOneActionAndSaysSo) {
  Play([](Session& game) {
    game.StartAsPlayer({.chests = {{.tier = 1, .secondsLeft = 0}}});
    game.Expect("Slot1/OpenedContent");
    game.Wait(3);
    game.ExpectError("Something went wrong");
    // Guards keys, which the observer fills as the server handles requests while the test goes on.
    std::mutex seen;
    std::vector<std::string> keys;
    game.Server().traffic().Observe([&](const local_server::Exchange& exchange) {
      const std::scoped_lock lock(seen);
      if (exchange.body.find("take") != std::string::npos)
        keys.push_back(exchange.headers.at("Idempotency-Key"));
    });
    // Four refusals cover the first ask and the three retries, so the last retry ends in the
    // message.
    game.Server().traffic().Spoil("chests", local_server::Fault::Error(), 4);
    game.Tap("Slot1");
    for (int retry = 0; retry < 3; ++retry) game.Tap("ConnectionPanel/Retry");
    game.Expect("Not done");
    game.Shot("chest_open_not_done");
    game.Tap("ModalWindow/OK");
    EXPECT_EQ(Profile::EquippedChests[0]->status, CooldownChestStatus::OPENED_CHEST);
    game.Tap("Slot1");
    DealChest(game, "chest_open_after_not_done");
    ExpectMirrorOfServer(game);
    const std::scoped_lock lock(seen);
    ASSERT_EQ(keys.size(), 5u);
    // The first four asks share one key, which lets the server know them as one opening; the tap
    // after the message is a new opening with a key of its own.
    EXPECT_EQ(std::set(keys.begin(), keys.begin() + 4).size(), 1u);
    EXPECT_NE(keys[4], keys[0]);
  });
}

// The server took the gems and ended the countdown, but its answer was lost and every repeat refused: the
// game looks up what the server answered, and opens the chest that was paid for once.
TEST_F(Journey, AChestPaidForWhoseAnswerWasLostIsOpenedAsTheServerAnswered) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.gems = 50, .chests = {{.tier = 1, .secondsLeft = 200}}});
    game.AllowError("FAILED QUERY");
    game.AllowError("Something went wrong");
    // The order matters: the first purchase does its work and then answers 502, and the four
    // repeats after it are refused. That makes the five requests counted below, while the gems are
    // paid once.
    game.Server().traffic().Spoil("action_buy", {.status = 502, .afterWork = true});
    game.Server().traffic().Spoil("action_buy", local_server::Fault::Error(), 4);
    game.Tap("Slot1");
    game.Tap("PayToOpenButton");
    for (int retry = 0; retry < 4; ++retry) {
      game.Tap("ConnectionPanel/Retry");
      game.Wait(1);
    }
    DealChest(game, "chest_paid_looked_up");
    ExpectMirrorOfServer(game);
    EXPECT_EQ(game.Server().traffic().Count("action_buy"), 5);
    EXPECT_LT(ReadPlayer(game.Server(), user).gems, 50);
    EXPECT_TRUE(ReadPlayer(game.Server(), user).chests.empty());
  });
}

// A purchase refused for good is one error, however often it was asked: a refusal has no data whose member
// could be missing.
TEST_F(Journey, APurchaseRefusedForGoodIsOneError) {
  Play([](Session& game) {
    const int user = game.StartAsPlayer({.gems = 50, .chests = {{.tier = 1, .secondsLeft = 200}}});
    game.ExpectError("Something went wrong");
    game.Wait(3);
    game.Server().traffic().Spoil("action_buy", local_server::Fault::Error(), 4);
    game.Tap("Slot1");
    game.Tap("PayToOpenButton");
    for (int retry = 0; retry < 3; ++retry) game.Tap("ConnectionPanel/Retry");
    game.Tap("ModalWindow/OK");
    game.Wait(2);
    EXPECT_EQ(game.Server().traffic().Count("action_buy"), 4);
    EXPECT_EQ(ReadPlayer(game.Server(), user).gems, 50);
    // Exactly one entry: four refused asks must not leave four errors, nor a second one about
    // absent data.
    EXPECT_THAT(RemoteLog(game.Server(), "__log_php_errors"),
                testing::ElementsAre(testing::HasSubstr("Something went wrong")));
  });
}

TEST_F(Journey, FullSlotsOfferTheReadyChestAndAnEmptyChestIsLeft) {
  Play([](Session& game) {
    // Only the second slot is ready, so the dialog offers that chest at once instead of a
    // purchase.
    game.StartAsPlayer({.chests = {{1}, {.tier = 2, .secondsLeft = 0}, {1}, {1}}});
    const Task<bool> mayRace = FullChestsModal::Show();
    game.Wait(0.5f);
    game.Shot("chests_full_single");
    game.Tap("OpenNowButton");
    EXPECT_FALSE(game.Await(mayRace));
    // Impatient taps cut the opening short and run past the last card.
    game.Expect("Tap to open!");
    // Taps a fixed point, whatever is there, until the menu shows. The limit of 200 taps, about
    // ten seconds of waiting, ends the loop if the chest gets stuck.
    for (int taps = 0; taps < 200 && !game.Sees("GoSkiButton"); ++taps) {
      game.TapAt({100, 100});
      game.Wait(0.05f);
    }
    ExpectMirrorOfServer(game);
    EXPECT_TRUE(game.Await(FullChestsModal::Show()));

    game.ExpectError("no contents");
    ShowChestScreen(std::make_shared<InstantChest>());
    // The menu has to go and come back: waiting only for its button could succeed before the chest
    // screen had opened.
    game.ExpectNot("GoSkiButton");
    game.Expect("GoSkiButton");
  });
}

TEST_F(Journey, ClosingTheFullSlotsDialogDuringAPurchaseStillDealsWhatWasBought) {
  Play([](Session& game) {
    game.StartAsPlayer({.gems = 200, .chests = {{1}, {2}, {1}, {1}}});
    const Task<bool> mayRaceAll = FullChestsModal::Show();
    // Both clicks go straight to the buttons, so the dialog closes without waiting for the
    // purchase. The answer about racing is no even so.
    game.Expect("OpenAllButton")->Get<Button>()->Click();
    game.Expect("Frame/Close")->Get<Button>()->Click();
    EXPECT_FALSE(game.Await(mayRaceAll));
    for (int i = 0; i < 4; ++i) DealChest(game, "chests_closed_" + std::to_string(i));
    ExpectMirrorOfServer(game);

    // The change is made on the server alone, so the client has to load its chests before the
    // dialog can show them. One slot is now counting down, which leads to the offer for a single
    // chest.
    local_server::ChangePlayer(game.Server(), Profile::Id,
                               {.chests = {{1}, {.tier = 2, .secondsLeft = 500}, {1}, {1}}});
    game.Await(Profile::LoadChests());
    const Task<bool> mayRaceOne = FullChestsModal::Show();
    game.Expect("PayToOpenButton")->Get<Button>()->Click();
    game.Expect("Frame/Close")->Get<Button>()->Click();
    EXPECT_FALSE(game.Await(mayRaceOne));
    DealChest(game, "chest_closed_single");
    ExpectMirrorOfServer(game);
  });
}

}  // namespace
}  // namespace journeys
