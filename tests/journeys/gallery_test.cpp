/*
 * Plays through the menus, races, chests, clubs and tutorial in three languages and takes pictures
 * on the way. Every test hands Play a function that drives one Session; apart from the
 * registration test, it starts from an arranged player, then taps its way on and calls Look where
 * a picture is wanted. The steps build on each other, as a tap needs the screen that the one
 * before it left open. An Expect ahead of a picture holds the test until the awaited object is
 * there. Some walks also measure the layout, above all the tutorial's.
 */
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/spotlight.h"
#include "engine/ui/text.h"
#include "journeys/support/journey.h"
#include "local_server/arrangements.h"

namespace journeys {
namespace {

/// Walks through the screens and dialogs by the names of their objects, which no language changes, so that
/// every text is seen in every language. `make screenshots` keeps the pictures.
constexpr int GOLD_SPRINTER = 302;
constexpr int ROCKET_START = 1011, SHARP_EDGES = 1051;

// gtest hands each instance one language through GetParam(), so a test body is written once and
// names no language itself.
class Gallery : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  // Set in the constructor, ahead of the test body, so that the language stands before Play opens
  // a session.
  Gallery() { settings.language = GetParam(); }

  // The language goes in front, so "home" becomes "de_home" in the German run; without it the runs
  // of one test would share their picture names.
  void Look(Session& game, const std::string& name) { game.Shot(GetParam() + "_" + name); }

  static local_server::PlayerSetup AdvancedPlayer() {
    const local_server::ArrangedChest ready{.secondsLeft = 0};
    // Keeps its default time, unlike the ready one. The order of the two counts, since the menus
    // test taps Slot2 for its picture.
    const local_server::ArrangedChest locked{};
    return {.level = 5,
            .coins = 20000,
            .gems = 500,
            .cards = {{GOLD_SPRINTER, 1}},
            .skills = {{ROCKET_START, 1}, {SHARP_EDGES, 5}},
            .chests = {ready, locked},
            .bestTimes = {{101, "00:00:31.20"}}};
  }
};

TEST_P(Gallery, TheMenusAndTheirDialogs) {
  Play([&](Session& game) {
    game.StartAsPlayer(AdvancedPlayer());
    game.Wait(2);
    Look(game, "home");

    game.Tap("SettingsButton");
    Look(game, "settings");
    game.Tap("LanguageButton");
    Look(game, "settings_language");
    game.Tap("LanguageWindow/Done");
    game.Tap("Notifications");
    Look(game, "settings_notifications");
    game.Tap("Settings/Close");

    game.Tap("DailyQuestButton");
    game.Expect("QuestPanel/CancelButton");
    Look(game, "quests");
    game.Tap("Frame/Close");

    game.Tap("TopPanel/Rank");
    Look(game, "experience");

    game.Tap("Slot2");
    Look(game, "chest_slot");
    game.Tap("Frame/Close");

    game.Tap("DeckTab");
    Look(game, "deck");
    game.Tap("Skiers/Card#1");
    Look(game, "deck_upgrade");
    game.Tap("UpgradeDialog/Close");
    game.Tap("SkillButton");
    Look(game, "deck_skills");

    game.Tap("ShopTab");
    Look(game, "shop");
    EXPECT_THAT(game.CountsOverSpecialities(), testing::IsEmpty());
    game.Tap("FreeCoins/WatchButton");
    game.Tap("SimulatedAd/Continue");
    game.Expect("FreeCoins/Countdown");
    Look(game, "shop_free_coins_again");
    // With y pointing up, these drags push the list upwards, by at most 4 * 1500 = 6000 units, to
    // bring its end into view.
    for (int drag = 0; drag < 4; ++drag) game.Drag("Screens/Shop/List", {0, 1500});
    Look(game, "shop_end");
    game.Tap("GemPack#7");
    game.Tap("SimulatedStore/Buy");
    game.Expect("Tag/CountdownCtrl");
    Look(game, "shop_collect_waiting");

    game.Tap("ClubsTab");
    Look(game, "clubs");
    game.Tap("CreateTab");
    Look(game, "clubs_create");

    game.Tap("EventsTab");
    game.Expect("EntryButton");
    Look(game, "events");
    game.Tap("EntryButton");
    Look(game, "event_entry");
    game.Tap("JoinButton");
    game.Wait(2);
    Look(game, "event_joined");
    game.Tap("RewardsTab");
    Look(game, "event_rewards");
  });
}

TEST_P(Gallery, ARaceAndWhatComesBeforeAndAfter) {
  Play([&](Session& game) {
    game.StartAsPlayer(AdvancedPlayer());
    game.Tap("GoSkiButton");
    Look(game, "tracks");
    game.Tap("CupButton");
    game.Expect("OwnRow");
    Look(game, "cup");
    game.Tap("CloseCup");
    game.Tap("PlayButton");
    Look(game, "pre_race");
    game.Tap("PlayerView/Skill1");
    Look(game, "skill_picker");
    game.Tap("SkillPickerDialog/Close");
    game.Tap("RaceButton");
    game.Expect("PlayerView/VersusPlayerName");
    Look(game, "versus");
    // The condition ends this stretch as soon as the pause button is in sight, so that the race is
    // still on for the next two pictures. The later Autopilot, which has no condition, takes it to
    // the finish.
    game.Autopilot(1, [&] { return game.Sees("PauseButton"); });
    game.Wait(3);
    Look(game, "race");
    game.Tap("PauseButton");
    Look(game, "pause");
    game.Tap("Continue");
    game.Autopilot();
    game.Expect("WinnerRow");
    game.Wait(0.5f);
    Look(game, "verdict_cheer");
    game.Expect("MedalReward/ContinueButton");
    Look(game, "medal");
    game.Tap("MedalReward/ContinueButton");
    game.Expect("RewardPanel/Collect");
    Look(game, "reward_coins");
    game.Tap("RewardPanel/Collect");
    game.Expect("BottomButtons/Continue");
    Look(game, "after_race");
    game.Tap("RankBox");
    Look(game, "after_race_ranks");
    game.Tap("RankPopUp/Close");
  });
}

TEST_P(Gallery, ARankUpAndANewResort) {
  Play([&](Session& game) {
    // Experience 149 lies so close under the next rank that one race reaches it. The beaten tasks
    // give 3 + 2 = 5 medals, and a first medal on track 101 makes the sixth, which opens the next
    // resort.
    game.StartAsPlayer({.experience = 149, .beatenTasks = {{102, 3}, {103, 2}}});
    game.StartRace(101);
    game.Autopilot();
    game.Expect("RankUpPanel/Continue");
    Look(game, "rank_up");
    game.Tap("RankUpPanel/Replay");
    // Short on purpose: the picture is to catch the replay under way, not its end.
    game.Wait(0.4f);
    Look(game, "rank_up_replay");
    game.Tap("RankUpPanel/Continue");
    game.Expect("MedalReward/ContinueButton");
    Look(game, "new_resort");
    game.Tap("MedalReward/ContinueButton");
    game.Tap("RewardPanel/Collect");
    game.Tap("BottomButtons/Continue");
    game.Expect("HomeTab");
    game.Wait(3);
    Look(game, "home_new_resort");
  });
}

TEST_P(Gallery, ANameToRegister) {
  Play([&](Session& game) {
    game.Tap("FirstButton");
    game.Tap("RegisterButton");
    game.Expect("NameError/Label");
    Look(game, "register_empty_name");
    // Nothing is tapped in between: the error goes away by itself, and this waits for that before
    // the next picture.
    game.ExpectNot("NameError/Label");
    Look(game, "register_after_error");
    game.Tap("Form/Name");
    game.Type("A");
    game.Tap("RegisterButton");
    game.Expect("NameError/Label");
    Look(game, "register_short_name");
    game.Tap("Form/Name");
    // Typing goes on behind what the field already holds, so "A" becomes "Ada". The form is not
    // sent again; the picture shows the corrected name still in its field.
    game.Type("da");
    Look(game, "register_corrected");
  });
}

TEST_P(Gallery, ChestsAndAnEventRace) {
  Play([&](Session& game) {
    // Four chests fill the slots, so PlayButton brings up OpenAllButton first. With two chests, as
    // in the race test, it leads straight to the preparations for the race.
    game.StartAsPlayer({.level = 3, .coins = 20000, .gems = 500, .chests = {{1}, {2}, {1}, {3}}});
    game.Tap("GoSkiButton");
    game.Tap("MedalsButton");
    game.Expect("MedalsCounter");
    Look(game, "medals_window");
    game.Tap("Frame/Close");

    game.Tap("PlayButton");
    game.Expect("OpenAllButton");
    Look(game, "chests_full");
    game.Tap("OpenAllButton");
    game.Expect("ChestText");
    game.Wait(1);
    Look(game, "chest_closed");
    game.Tap("Screens/Chest");
    game.Wait(1);
    Look(game, "chest_card");
    // How many cards a chest holds is not fixed here, so the taps go on until the summary shows.
    // The wait lets each card come out before the next tap.
    while (!game.Sees("Summary")) {
      game.Tap("Screens/Chest");
      game.Wait(0.5f);
    }
    game.Wait(3);
    Look(game, "chest_summary");
    EXPECT_THAT(game.CountsOverSpecialities(), testing::IsEmpty());

    // Goes through the remaining chests until the track menu is back. An ad may come up in between
    // and has to be closed before the chest can be tapped again. The bound keeps a stuck screen
    // from looping for ever: 300 rounds of 0.2 seconds are about a minute of waiting.
    for (int taps = 0; taps < 300 && !game.Sees("PlayButton"); ++taps) {
      game.Sees("SimulatedAd") ? game.Tap("SimulatedAd/Close") : game.Tap("Screens/Chest");
      game.Wait(0.2f);
    }
    game.Tap("HomeButton");
    game.Tap("EventsTab");
    game.Tap("EntryButton");
    game.Tap("JoinButton");
    // The slots have been emptied by now, so this button leads on to RaceButton and no longer to
    // the full chests.
    game.Tap("PlayButtons/PlayButton");
    game.Tap("RaceButton");
    game.Expect("SlotMachine/StartButton");
    game.Wait(3);
    Look(game, "event_slot_machine");
  });
}

TEST_P(Gallery, EventsBeforeTheyOpen) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 1});
    game.Tap("EventsTab");
    game.Expect("Events/Locked");
    Look(game, "events_locked");
  });
}

TEST_P(Gallery, AClubFromTheSearchToItsChatAndRoom) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .coins = 600});
    const auto enter = [&](const std::string& field, const std::string& text) {
      game.Tap(field);
      game.Type(text);
      game.Press(engine::Key::Enter);
    };
    game.Tap("ClubsTab");
    enter("NameInput", "ow");
    game.Expect("ClubNameTooltip/Bubble");
    Look(game, "clubs_search_too_short");
    game.Tap("CreateTab");
    enter("ClubNameInput", "Night Owls");
    game.Tap("Confirm");
    game.Expect("NameError");
    Look(game, "clubs_name_taken");
    // Added to the name still in the field, which makes "Night Owls 2" and gets past the error for
    // a taken name.
    enter("ClubNameInput", " 2");
    game.Tap("Confirm");
    game.Expect("MessageInput");
    // The first newcomer arrives and says hello.
    game.Wait(50);
    Look(game, "club_chat");
    game.Tap("RoomInfo");
    game.Tap("Explain");
    Look(game, "club_room");
    game.Tap("Frame/Close");

    game.Tap("InfoTab");
    Look(game, "club_members");
    game.Tap("EditButton");
    Look(game, "club_edit");
    game.Tap("EditForm/Back");
    game.Tap("TopTab");
    game.Tap("Order");
    game.Tap("ByCards");
    game.Expect("ClubInfoPanel");
    Look(game, "club_ranking_cards");
    // Found by the club's own name, which reads the same in each of the three languages.
    game.Tap("Frost Foxes");
    Look(game, "club_sheet");
  });
}

TEST_P(Gallery, ALossAndItsTip) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    game.StartRace(101);
    // With 0 the race is lost, which is what brings the tip; the tests that need a win use the
    // default.
    game.Autopilot(0);
    game.Expect("TipContainer");
    game.Wait(3);
    Look(game, "after_race_loss");
  });
}

TEST_P(Gallery, TheTutorialsGuidedSteps) {
  Play([&](Session& game) {
    game.StartAsPlayer({.tutorialStep = 3, .chests = {{.tier = 100}}});
    // One guided step: waits for the pointing finger, gives it a second to settle, takes the
    // picture, checks that the explaining line covers nothing it should not, and only then taps
    // the target, which moves the tutorial on. The tap has to come last, since it can close the
    // very dialog that is measured.
    const auto step = [&](const std::string& target, const std::string& name) {
      game.Expect("TutorialMask/Finger");
      game.Wait(1);
      Look(game, "tutorial_" + name);
      // The step's line stands off the rows that it explains: beside a dialog's frame, and on the deck off
      // its collection's bar.
      const engine::Rect line = game.Expect("TutorialMask/Text")->Parent()->WorldRect();
      // Climbs from the target to the nearest "Frame" whose parent carries a Canvas, which marks a
      // dialog. A target on a plain screen has none, so the climb ends at the root and nothing is
      // compared.
      for (engine::Ref<engine::Object> above = game.Expect(target); above && above->Parent();
           above = above->Parent()) {
        if (above->name != "Frame" || !above->Parent()->Get<engine::Canvas>()) continue;
        EXPECT_TRUE(line.Intersection(above->WorldRect()).IsEmpty()) << name;
        break;
      }
      if (game.Sees("Screens/ProfileDeck/Bar"))
        EXPECT_TRUE(line.Intersection(game.Expect("Screens/ProfileDeck/Bar")->WorldRect()).IsEmpty()) << name;
      game.Tap(target);
      game.Wait(0.1f);
    };
    step("Slot1", "chest");
    step("StartUnlockButton", "unlock");
    game.Expect("Slot1/OpenningContent");
    game.Wait(0.5f);
    Look(game, "tutorial_unlocking");
    game.Tap("ShopTab");
    game.Wait(0.5f);
    Look(game, "tutorial_shop_locked");
    // Back from the detour to the shop, because the next step taps Slot1 on the home screen.
    game.Tap("HomeTab");
    step("Slot1", "open");
    game.Expect("Screens/Chest");
    for (int taps = 0; taps < 30 && game.Sees("Screens/Chest"); ++taps) {
      game.TapAt({0, 0});
      game.Wait(1);
    }
    step("DeckTab", "deck");
    step("Skiers/Card#1", "card");
    // The light shows the reward of the upgrade with its button, whole, in the words of every language.
    game.Expect("TutorialMask/Finger");
    game.Wait(1);
    const engine::Ref<engine::Spotlight> light = game.Expect("TutorialMask")->Get<engine::Spotlight>();
    for (const std::string words : {"UpgradeInfo", "XpReward"}) {
      const engine::Ref<engine::Object> label = game.Expect("UpgradeDialog/Experience/" + words);
      // The letters, which stand in the middle of the label's line.
      const engine::Vec2 half = label->Get<engine::Text>()->PreferredSize() / 2.f;
      const engine::Vec2 middle = label->WorldRect().Center();
      for (const engine::Vec2& corner : {middle - half, middle + half, middle + engine::Vec2(-half.x, half.y),
                                         middle + engine::Vec2(half.x, -half.y)})
        EXPECT_TRUE(light->IsInHole(corner)) << words << " stands outside the light";
    }
    step("UpgradeButton", "upgrade");
    // The hand that points at the cross lies on none of the card's texts, such as its levels just below, at
    // any moment of its tapping.
    game.Expect("TutorialMask/Finger");
    game.Wait(1);
    // Six looks, at 0, 0.2 and so on up to 1.0 seconds. The hand's place is read afresh in each,
    // because it moves while it taps.
    for (int moment = 0; moment < 6; ++moment, game.Wait(0.2f)) {
      const engine::Rect hand = game.Expect("TutorialMask/Finger")->WorldRect();
      for (const engine::Ref<engine::Text>& text : engine::Scenes::FindAll<engine::Text>()) {
        const engine::Object& label = text->Owner();
        // FindAll returns texts from everywhere, so hidden ones, empty ones and those outside the
        // card's summary are passed over; they would give false alarms.
        if (!label.IsActiveInHierarchy() || text->text.empty() ||
            !label.IsInside(*game.Expect("UpgradeDialog/Summary")))
          continue;
        EXPECT_TRUE(label.WorldRect().Intersection(hand).IsEmpty()) << "the hand lies on " << label.Path();
      }
    }
    step("UpgradeDialog/Close", "upgraded");
    step("HomeTab", "home");
    step("GoSkiButton", "go_skiing");
  });
}

// The generator returns the language itself, so a run is named like
// EachLanguage/Gallery.ALossAndItsTip/de and can be picked by filter. Nine tests in three
// languages make 27 runs.
INSTANTIATE_TEST_SUITE_P(EachLanguage, Gallery, testing::Values("en", "de", "fr"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace journeys
