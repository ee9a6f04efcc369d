/*
 * Takes a player through events against the local server: joining for a fee, spinning the modifier
 * reels, racing, spending and buying attempts, and claiming the reward. Helpers bring the game to
 * a given screen, and RigReels narrows the modifier table in DataHolder so that the winnings can
 * be predicted. Most checks set what the screen or Profile shows against the player stored on the
 * server. Tests that need an event to end move time on with Skip between two Play calls. Others
 * hold or replace server answers through Traffic to reach states that depend on timing or on odd
 * replies.
 */
#include "driver/sight.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "game/core/data_holder.h"
#include "game/core/profile/profile.h"
#include "game/events/event_api.h"
#include "game/race/game_events.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"
#include "local_server/http/traffic.h"

namespace journeys {
namespace {

using namespace game;
using namespace std::chrono_literals;

/// A silver skier of the giant slalom.
constexpr int SILVER_CARD = 102;

// Looks the player up by Profile::Id, so it can only be used once the game has a player.
local_server::PlayerState OnServer(Session& game) {
  return ReadPlayer(game.Server(), Profile::Id);
}

// Costs the entry fee, 100 coins in these tests, so the player must be started with at least that
// much. It ends on the detail screen, where GoToTheStart begins.
void JoinFirstEvent(Session& game) {
  game.Tap("EventsTab");
  game.Tap("EntryButton");
  game.Tap("JoinButton");
  game.Expect("TrainingButton");
}

/// From the detail screen to the slot machine at rest.
void GoToTheStart(Session& game, const std::string& button) {
  game.Tap("PlayButtons/" + button);
  game.Tap("RaceButton");
  // The start button exists while the reels still turn and becomes interactable later, so finding
  // it is not enough: a tap made too early would start nothing.
  const auto start = game.Expect("SlotMachine/StartButton")->Get<Button>();
  game.WaitUntil([&] { return start->interactable; }, "the reels");
}

/// Leaves each reel one row that it can stop on.
void RigReels(EventModifierTypes left, EventModifierTypes right) {
  // Keeps just the tier 2 rows of the two wanted types. The rows are erased from the shared table,
  // so a later call can only choose among those that are left.
  std::erase_if(DataHolder::definitionEventModifiers, [&](const DefinitionEventModifier& row) {
    return row.tier != 2 || (EventModifierTypes{row.type} != left && EventModifierTypes{row.type} != right);
  });
  for (DefinitionEventModifier& row : DataHolder::definitionEventModifiers) {
    // The comparison gives a weight of 1 to the left type and 0 to the other. With BonusCards and
    // FinishBoost, the left reel can stop only on BonusCards, and FinishBoost is left for the
    // right one.
    row.probability_left_slot = EventModifierTypes{row.type} == left;
  }
}

// Adds up the copies of all cards, because a bonus may fall on any card. Callers compare the total
// before and after a race.
int CopiesHeld(Session& game) {
  int copies = 0;
  for (const auto& [id, amount] : OnServer(game).cards) copies += amount;
  return copies;
}

// Lets the race run for four seconds first, so that there is a race under way to pause.
void PauseAnd(Session& game, const std::string& button) {
  game.Wait(4);
  game.Tap("PauseButton");
  game.Tap(button);
}

TEST_F(Journey, AnEventIsJoinedRacedWithTwoModifiersAndClaimedOnce) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2, .coins = 250, .gems = 30});
    game.Tap("EventsTab");
    game.Expect("Silver skiers only");
    game.Shot("events_list");
    game.Tap("EntryButton");
    game.Expect("JoinButton");
    game.Shot("event_join");
    game.Tap("JoinButton");
    game.Expect("dns");
    // The entry fee is 100 of the 250 coins, and client and server must both have taken it.
    EXPECT_EQ(Profile::Money, 150);
    EXPECT_EQ(OnServer(game).coins, 150);

    GoToTheStart(game, "PlayButton");
    game.Shot("event_slot_machine");
    // The reels have already spun once with the full table, so the narrowed one shows its effect
    // in the rerolls that follow.
    RigReels(EventModifierTypes::BonusCards, EventModifierTypes::FinishBoost);
    game.Tap("RerollForGemsButton");
    game.Wait(3);
    game.Tap("RerollForVideoAdButton");
    game.Tap("SimulatedAd/Continue");
    game.Tap("UnlockAdditionalSlotButton");
    game.ExpectNot("LockClosed");
    game.Wait(3);
    game.Shot("event_two_slots");
    // The gem reroll costs 2 and the second slot 20, which leaves 8. The reroll for an ad must
    // cost no gems.
    EXPECT_EQ(OnServer(game).gems, 30 - 2 - 20);

    // Static, so that the handler needs no reference to a local variable of this launch, which it
    // might outlive.
    static int boosts = 0;
    GameEvents::OnBoost.Add([](float, float) { ++boosts; });
    const int copies = CopiesHeld(game);
    game.Tap("StartButton");
    game.Autopilot(1);
    game.Expect("Bonus won!");
    game.Shot("event_bonus");
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(CopiesHeld(game), copies + 4);

    game.Tap("EventRewards/Shade");
    game.Tap("BottomButtons/Continue");
    // An event gives three attempts, and this race has used one.
    EXPECT_EQ(game.TextOf("TicketElement/Attempts"), "2");
    game.Wait(1.5f);
    EXPECT_FALSE(game.Sees("dns"));
    game.Shot("event_detail");
    game.Tap("RewardsTab");
    game.Shot("event_rewards");
    game.Tap("Page/Back");
    game.Expect("HomeTab");
    game.Shot("events_joined");
    EXPECT_NE(game.TextOf("Footer/Position"), "20th");
  });
  // Four hours later the event is over, and the next launch finds it ready to be claimed.
  Skip(4h);
  Play([](Session& game) {
    game.AwaitMenu();
    const int coins = OnServer(game).coins;
    game.Tap("EventsTab");
    game.Expect("ClaimButton");
    game.Shot("events_completed");
    // The id is fetched before the claim, because the second claim below needs it after the row
    // has gone from the list.
    const int event = game.Await(ServerApi::GetEventsDynamicData("")).value().front().id_event;
    game.Tap("ClaimButton");
    game.Expect("Tap to open!");
    const int paid = OnServer(game).coins;
    EXPECT_GT(paid, coins);
    // What the chest brings decides how many taps it takes, and an ad may come in between. The
    // loop ends when the list is back, and the limit of 40 keeps a stuck chest from running for
    // ever.
    for (int taps = 0; taps < 40 && !game.Sees("EntryButton"); ++taps) {
      if (game.Sees("SimulatedAd")) {
        game.Tap("SimulatedAd/Close");
      } else if (game.Sees("Chest")) {
        game.Tap("Chest");
      }
      game.Wait(1);
    }
    game.ExpectNot("ClaimButton");
    // Asks the server directly for the same reward again, past the button that has gone. It must
    // refuse, and the coins must stay as the first claim left them.
    EXPECT_FALSE(game.Await(ServerApi::GetEventReward(event)).result);
    EXPECT_EQ(OnServer(game).coins, paid);
    EXPECT_EQ(Profile::Money, paid);
  });
}

// After a race the list opens again, and scrolls to the player's row wherever the race put it.
TEST_F(Journey, TheEventDetailOpensAtThePlayersRow) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2, .coins = 250});
    JoinFirstEvent(game);
    GoToTheStart(game, "PlayButton");
    game.Tap("StartButton");
    game.Autopilot(0.3f);
    game.Tap("BottomButtons/Continue");
    const Ref<Object> table = game.Expect("Page/Table");
    const Ref<Object> player = game.Expect("Table/Tester (*");
    // The list scrolls after it opens, so both rectangles are read anew on each check. Both
    // corners of the row must lie inside the table, as a row that is half cut off does not count.
    game.WaitUntil(
        [&] {
          const Rect view = table->WorldRect(), row = player->WorldRect();
          return view.Contains(row.min) && view.Contains(row.max);
        },
        "the player's row in view");
    game.Shot("event_detail_at_player");
  });
}

TEST_F(Journey, AFreeEventSaysSoInThePlayersLanguageInItsRowAndItsDialog) {
  settings.language = "de";
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2});
    // Changed before the tab is opened, so that the row and the dialog are both built from a free
    // event.
    for (DefinitionEvents& event : DataHolder::definitionEvents) event.currency = PaymentType::free;
    game.Tap("EventsTab");
    EXPECT_EQ(game.TextOf("Price"), "GRATIS");
    game.Tap("EntryButton");
    EXPECT_EQ(game.TextOf("JoinDialog/EntryFee"), "GRATIS");
    game.Shot("event_join_free");
  });
}

TEST_F(Journey, RestartsUseUpAttemptsWhileTrainingIsFreeAndPaysNothing) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2, .coins = 100, .gems = 5});
    JoinFirstEvent(game);
    // The second reel is locked, so its gems must not be paid.
    RigReels(EventModifierTypes::BonusCoins, EventModifierTypes::BonusGems);
    GoToTheStart(game, "PlayButton");
    // Two restarts and one surrender use up the three attempts. A restart leads back to the slot
    // machine, which is why each round can begin with the start button.
    for (const char* way : {"PauseRestartButton", "PauseRestartButton", "GiveUp"}) {
      game.Tap("StartButton");
      PauseAnd(game, way);
      game.Tap("EventRewards/Shade");
    }
    game.Expect("BuyAttempsButton");
    // Joining took all 100 coins, so these 180 are the BonusCoins of three races at 60 each.
    EXPECT_EQ(OnServer(game).coins, 3 * 60);
    EXPECT_EQ(OnServer(game).gems, 5);

    game.Tap("JoinedRow/Summary");
    GoToTheStart(game, "TrainingButton");
    game.Tap("StartButton");
    PauseAnd(game, "GiveUp");
    game.Tap("BuyAttempsButton");
    // The training race had the same rigged reels, yet the coins are still 180, and no attempt was
    // needed to enter it.
    EXPECT_EQ(OnServer(game).coins, 3 * 60);
    game.Tap("FirstButton");
    EXPECT_EQ(game.TextOf("TicketElement/Attempts"), "1");
    // The new attempt cost all 5 gems, so the next one has to be earned with an ad.
    EXPECT_EQ(OnServer(game).gems, 0);
    EXPECT_EQ(Profile::Gems, 0);

    GoToTheStart(game, "PlayButton");
    game.Tap("StartButton");
    PauseAnd(game, "GiveUp");
    game.Tap("EventRewards/Shade");
    game.Tap("BuyAttempsButton");
    game.Tap("Watch");
    game.Tap("SimulatedAd/Continue");
    EXPECT_EQ(game.TextOf("TicketElement/Attempts"), "1");
    // The server must count the attempt as well, not just the ticket on the screen.
    EXPECT_EQ(game.Await(ServerApi::GetEventDetail(DataHolder::currentEvent.event_id)).value().player_attempt,
              1);
  });
}

TEST_F(Journey, ASecondTapOnRestartOrGiveUpWhileTheFirstIsAnsweredSpendsAndReportsNothing) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2, .coins = 100, .gems = 5});
    JoinFirstEvent(game);
    RigReels(EventModifierTypes::BonusCoins, EventModifierTypes::BonusGems);
    GoToTheStart(game, "PlayButton");
    game.Tap("StartButton");
    local_server::Traffic& traffic = game.Server().traffic();
    game.patience = std::chrono::milliseconds(20);

    // The answer is held, so that the second tap comes while the first one waits for it.
    const auto tapTwice = [&](const std::string& button, const std::string& held) {
      traffic.Spoil(held, {.hold = true});
      game.Wait(4);
      game.Tap("PauseButton");
      game.Expect(button);
      game.Wait(1);
      // The place is noted before the first tap, because that tap may take the button away. The
      // second tap then goes to the same spot, whatever is there by now.
      const Vec2 place = driver::FindInSight(button).at(0).shown.Center();
      const int arrived = traffic.Count(held);
      game.Tap(button);
      game.TapAt(place);
      // Waits until the first request has reached the server, then leaves half a second in which a
      // second one would arrive too. Releasing the answer earlier would let the first tap finish
      // before the second could do harm.
      game.WaitUntil([&] { return traffic.Count(held) > arrived; }, "the request");
      game.Wait(0.5f);
      traffic.Release();
      game.Tap("EventRewards/Shade");
    };
    // Both counts are taken during the first race, so its own start is not part of the differences
    // below.
    const int spent = traffic.Count("use_event_attempt"), reported = traffic.Count("event_modifiers_rewards");
    tapTwice("PauseRestartButton", "use_event_attempt");
    // A restart reports the race that it ends and spends the attempt for the next one, each
    // exactly once.
    EXPECT_EQ(traffic.Count("use_event_attempt"), spent + 1);
    EXPECT_EQ(traffic.Count("event_modifiers_rewards"), reported + 1);

    game.Tap("StartButton");
    tapTwice("GiveUp", "event_modifiers_rewards");
    // Three attempts: one for the start and one for the restart.
    EXPECT_EQ(game.TextOf("JoinedRow/Ticket/AttemptsLeft"), "1");
    EXPECT_EQ(traffic.Count("event_modifiers_rewards"), reported + 2);
    // Still one more than at first: the start after the restart spends no further attempt, and
    // giving up only reports.
    EXPECT_EQ(traffic.Count("use_event_attempt"), spent + 1);
  });
}

TEST_F(Journey, AnEventOffersOnlyItsCardsAndEndsWhileTheListIsOpen) {
  // By then the bronze cup has moved on to a giant slalom.
  Skip(8h);
  Play([this](Session& game) {
    game.StartAsPlayer({.level = 2, .coins = 100, .cards = {{SILVER_CARD, 1}}});
    game.Tap("EventsTab");
    game.Tap("EntryButton#2");
    game.Tap("JoinButton");
    game.Expect("TrainingButton");
    game.Tap("PlayButtons/PlayButton");
    game.Tap("ChangeSkier");
    game.Tap("SilverSkier");
    game.Shot("event_skier_picker");
    game.Tap("SelectButton");
    game.Tap("RaceButton");
    game.Expect("SlotMachine");
    ASSERT_EQ(DataHolder::currentUserPlayer->id_track, 101);
    EXPECT_EQ(DataHolder::currentUserPlayer->definitionCard()->tier, 1);
    // Keeps the seconds that the event still has, since the skip before the next launch is worked
    // out from them.
    Keep("secondsLeft", DataHolder::currentEvent.timeToEnd - WallClock::UnixSeconds());
  });
  // Stops 30 seconds before the event's end. With 7200 seconds left it skips 7170, so the next
  // launch still finds the joined row and sees the event end with the list open.
  Skip(std::chrono::seconds(KeptNumber("secondsLeft") - 30));
  Play([](Session& game) {
    game.AwaitMenu();
    game.Tap("EventsTab");
    game.Expect("JoinedRow");
    game.Expect("CooldownTimerText");
    game.Shot("events_cooldown");
    game.Minimise(205);
    // Without a result there is no place, and no chest.
    game.Tap("ClaimButton");
    game.ExpectNot("CompletedRow");
    // The fee took the 100 coins, and a claim without a finished race brings none back.
    EXPECT_EQ(OnServer(game).coins, 0);
  });
}

TEST_F(Journey, TheListRecoversFromMaintenanceAndStrayStatesAndKeepsAJoinWhoseDialogWasClosed) {
  Play([](Session& game) {
    game.StartAsPlayer({.level = 2, .coins = 100});
    local_server::Traffic& traffic = game.Server().traffic();
    // A list that is null means maintenance, and the tab says so in place of the events.
    traffic.Spoil("get_events", {.body = R"({"data": {"get_events": null}})"});
    game.Expect("EventsUnlockTooltip/Label");
    game.Tap("EventsTab");
    game.Expect("The courses are being prepared*");
    game.ExpectNot("EventsUnlockTooltip/Label");
    game.Shot("events_maintenance");

    game.Tap("HomeTab");
    // A list that is empty is no maintenance, and one that is missing is no answer: it is asked again.
    traffic.Spoil("get_events", {.body = R"({"data": {"get_events": []}})"});
    traffic.Spoil("get_events", {.body = R"({"data": {}})"});
    game.Tap("EventsTab");
    game.Tap("ConnectionPanel/Retry");
    game.Wait(5);
    EXPECT_FALSE(game.Sees("ConnectionPanel/Retry"));
    EXPECT_FALSE(game.Sees("The courses are being prepared*"));
    // Three spoiled answers, the null, the empty and the missing list, and then the one that Retry
    // brought. An empty list must not cause an ask of its own.
    EXPECT_EQ(traffic.Count("get_events"), 4);

    game.Tap("HomeTab");
    game.Wait(20);
    game.Tap("EventsTab");
    game.Tap("EntryButton");
    // Both buttons are clicked directly, one straight after the other, so that the dialog closes
    // without waiting for the join. The join must still go through, with the detail screen opening
    // and the 100 coins spent.
    game.Expect("JoinButton")->Get<Button>()->Click();
    game.Expect("JoinDialog/Close")->Get<Button>()->Click();
    game.Expect("TrainingButton");
    EXPECT_EQ(Profile::Money, 0);
  });
}

}  // namespace
}  // namespace journeys
