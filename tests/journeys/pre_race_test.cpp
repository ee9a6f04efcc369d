/*
 * Takes a player from the menu through the screen before a race, where a skier and skills are
 * picked and upgraded, and checks that the race begins with them. The choice is read from
 * DataHolder::currentUserPlayer once the versus clip is over, not from what the screen shows.
 * Further tests leave that screen for the shop, look at what takes input while the race loads, and
 * restart the game during the versus clip. OpenPreRace needs a started player in the menu, and
 * StartTheRace needs the screen that OpenPreRace leaves open.
 */
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/core/data_holder.h"
#include "game/core/game_manager.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/menu/tracks/ui_tracks_slider.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

// Giant slalom cards and skills at level 1; the next level is the next id.
constexpr int SILVER_TECHNICIAN = 102, GOLD_SPRINTER = 302;
constexpr int ROCKET_START = 1011, SHARP_EDGES = 1051;
constexpr int MANY_COPIES = 5;
/// In seconds; it restarts the game.
constexpr float LONG_ABSENCE = 400;

void OpenPreRace(Session& game) {
  game.Tap("GoSkiButton");
  game.Tap("PlayButton");
  game.Expect("RaceButton");
}

/// Gives the entry with which the race began.
game::Player StartTheRace(Session& game) {
  game.Tap("RaceButton");
  game.Expect("PlayerView/VersusPlayerName");
  game.Wait(0.8f);
  game.Shot("versus");
  game.ExpectNot("VersusBadge");
  // A copy, so what the race later writes to the live player, such as the final time, does not
  // reach it.
  return *game::DataHolder::currentUserPlayer;
}

// For something at level 1 only: once level 2 is bought the dialog goes on to level 3, and waiting
// for that text means that the purchase is through.
void BuyUpgrade(Session& game, const std::string& arrow) {
  game.Tap(arrow);
  game.Tap("UpgradeButton");
  game.Expect("Lvl 3");
  game.Tap("UpgradeDialog/Close");
}

TEST_F(Journey, APlayerPicksASkierAndSkillsAndRacesWithThem) {
  Play([&](Session& game) {
    game.StartAsPlayer(
        {.level = 3, .cards = {{GOLD_SPRINTER, 1}}, .skills = {{ROCKET_START, 1}, {SHARP_EDGES, 1}}});
    OpenPreRace(game);
    game.Expect("PlayerView/Skill1");
    game.Wait(0.5f);
    game.Shot("pre_race");
    EXPECT_FALSE(game.Sees("PlayerView/Skill2")) << "a bronze skier has one slot";

    game.Tap("ChangeSkier");
    game.Tap("SilverSkier");
    EXPECT_EQ(game.TextOf("PlayerView/Rarity"), "BRONZE") << "a card that is not owned cannot be picked";
    game.Tap("SpeedTab");
    game.Wait(0.3f);
    game.Tap("GoldSkier");
    game.Expect("PlayerView/Gold");
    game.Wait(0.5f);
    game.Shot("skier_picker");
    game.Tap("SelectButton");

    // The third slot has nothing to equip, so it shows a hint in place of the button.
    game.Tap("PlayerView/Skill3");
    game.Expect("Find more skills*");
    EXPECT_FALSE(game.Sees("EquipButton"));
    game.Shot("locked_slot");
    game.Tap("PlayerView/Skill1");
    game.Tap("Equip");
    game.Tap("PlayerView/Skill2");
    game.Expect("Rocket Start");
    game.Wait(0.5f);
    game.Shot("skill_picker");
    game.Tap("Equip");
    // Empties the first slot while the second keeps its skill. The entry must show just that, with
    // Rocket Start not moved up into the gap.
    game.Tap("PlayerView/Skill1");
    game.Tap("EquipButton/Cancel");
    // Leaves the screen and opens it again, to show that the picks outlast it.
    game.Tap("PreplayModalScreen/Back");
    game.Tap("PlayButton");
    game.Expect("PlayerView/Gold");

    const game::Player entry = StartTheRace(game);
    EXPECT_EQ(entry.id_card, GOLD_SPRINTER);
    EXPECT_EQ(entry.id_skill_1, std::nullopt);
    EXPECT_EQ(entry.id_skill_2, ROCKET_START);
    EXPECT_EQ(game.Server().traffic().Count("updateUserProfile"), 3);
    // The final time is written to the live player during the race, so it is read from there and
    // not from the entry.
    game.Autopilot();
    EXPECT_FALSE(game::DataHolder::currentUserPlayer->finalTime.empty());
  });
}

TEST_F(Journey, WhatIsUpgradedBeforeARaceIsWhatRaces) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3,
                        .coins = 5000,
                        .cards = {{SILVER_TECHNICIAN, MANY_COPIES}},
                        .skills = {{ROCKET_START, 1}, {SHARP_EDGES, MANY_COPIES}}});
    OpenPreRace(game);
    BuyUpgrade(game, "PlayerView/SkierUpgradeIndicator");
    game.Tap("ChangeSkier");
    game.Tap("SilverSkier");
    game.Expect("PlayerView/Bronze");
    game.Tap("GoldSkier");
    game.Tap("SelectButton");

    game.Tap("PlayerView/Skill1");
    game.Tap("Equip");
    // Opens the picker for the second slot but upgrades the skill that sits in the first, which
    // must then race at its new level.
    game.Tap("PlayerView/Skill2");
    game.Tap("List/SkillSlot");
    BuyUpgrade(game, "SkillCard/UpgradeArrow");
    game.Expect("LVL: 2");
    EXPECT_FALSE(game.Expect("EquipButton")->Get<engine::Button>()->interactable)
        << "it is in the first slot";
    game.Tap("SkillPickerDialog/Close");

    const game::Player entry = StartTheRace(game);
    // An upgrade changes the id, so the entry has to follow it: 102 becomes 103, and the skill
    // 1051 becomes 1052.
    EXPECT_EQ(entry.id_card, SILVER_TECHNICIAN + 1);
    EXPECT_EQ(entry.id_skill_1, SHARP_EDGES + 1);
    EXPECT_EQ(entry.id_skill_2, std::nullopt);
  });
}

TEST_F(Journey, ThePreRaceScreenMakesWayForTheShopAndStaysShutWithoutASkier) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .skills = {{SHARP_EDGES, 1}}});
    OpenPreRace(game);
    game.Tap("PlayerView/Skill1");
    game.Expect("EquipButton");
    // Switches screens from code while the skill picker is open, so both the picker and the screen
    // beneath it have to close.
    game::MainMenu()->ShowScreen(game::ScreenName::Shop);
    game.ExpectNot("EquipButton");
    game.ExpectNot("RaceButton");

    // Changes the local profile alone; the server still has the cards.
    for (game::CardData& card : game::Profile::Cards) card.owned = false;
    game::MainMenu()->ShowScreen(game::ScreenName::Track);
    game.Tap("PlayButton");
    game.Expect("You have no skier*");
    EXPECT_FALSE(game.Sees("RaceButton"));
  });
}

/// The menu's track carousel, shown or not.
engine::Ref<game::UITracksSlider> Carousel() {
  for (const engine::Ref<engine::Component>& component : engine::Scenes::AllComponents()) {
    if (const auto slider = component.As<game::UITracksSlider>()) return slider;
  }
  // The tests use the result unchecked, so they call this only while the menu exists.
  return nullptr;
}

TEST_F(Journey, NothingTakesATapWhileTheRaceLoadsAndEverythingDoesAgainAfterIt) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    OpenPreRace(game);
    // Held through the load and the race, so the checks before and after look at the same canvas.
    const engine::Ref<engine::Canvas> menu =
        game::GameManager::Instance()->MainMenuRoot->Get<engine::Canvas>();
    game.Tap("RaceButton");
    // The versus clip has begun the race's load.
    game.Wait(1);
    // The canvas and the carousel are switched off separately, so both are checked here and again
    // after the clip.
    EXPECT_FALSE(menu->takesInput);
    EXPECT_FALSE(Carousel()->IsEnabled());

    game.ExpectNot("VersusBadge");
    EXPECT_TRUE(menu->takesInput);
    EXPECT_TRUE(Carousel()->IsEnabled());
    game.Wait(4);
    game.Tap("PauseButton");
    game.Tap("GiveUp");
    game.Expect("PlayButton");
    // Moving on by one track shows that the menu really responds, beyond its flags being set back.
    const int before = Carousel()->SelectedIndex();
    game.Tap("RightArrow");
    game.WaitUntil([&] { return Carousel()->SelectedIndex() == before + 1; }, "the next track");
  });
}

/// After so long in the versus clip, which begins the race's load at 0.9 s.
void RestartInTheVersusClip(Session& game, float seconds) {
  game.StartAsPlayer();
  OpenPreRace(game);
  game.Tap("RaceButton");
  // Counted from the tap on the race button, so it decides which side of the load's start the
  // restart falls on.
  game.Wait(seconds);
  game.Minimise(LONG_ABSENCE);
  game.AwaitMenu();
  game.Wait(5);
  // A later launch asks the player to join the community first.
  game.Tap("CommunityWindow/Close");
  // Reaching the play button takes a working tap, so a menu left without input would fail here.
  game.Tap("GoSkiButton");
  game.Expect("PlayButton");
}

// At 0.85 s the race is chosen, but its load is still 0.05 s away.
TEST_F(Journey, ARestartJustAfterTheRaceIsChosenLeadsBackToTheMenu) {
  Play([&](Session& game) { RestartInTheVersusClip(game, 0.85f); });
}

// At 1 s the load has been running for 0.1 s, and the menu's input is already off when the restart
// comes.
TEST_F(Journey, ARestartWhileTheRaceLoadsLeavesAMenuThatTakesTaps) {
  Play([&](Session& game) { RestartInTheVersusClip(game, 1); });
}

}  // namespace
}  // namespace journeys
