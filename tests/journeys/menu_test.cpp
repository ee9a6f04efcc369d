/*
 * Checks what holds across the menus: tooltips that cover nothing, texts and figures in the chosen
 * language, settings that are sent and kept, dialogs that return the right answer, and the way
 * back through the screens. Where a test calls Play again, the later session uses AwaitMenu in
 * place of StartAsPlayer, so it goes on with the player and settings that the earlier one stored.
 * Objects are found by name, path or shown text, with * for any run of characters. A switch of
 * language therefore changes the texts that the next taps have to use.
 */
#include "engine/io/device.h"
#include "game/core/data_holder.h"
#include "game/core/game_config.h"
#include "game/core/profile/profile.h"
#include "game/menu/shell/ui_main_menu.h"
#include "game/ui/audio/audio_manager.h"
#include "game/ui/dialogs/modal_window.h"
#include "game/ui/text/localisator.h"
#include "journeys/support/journey.h"

namespace journeys {
namespace {

using namespace game;
using local_server::Fault;
using testing::Contains;
using testing::Pair;

using Menu = Journey;

// Raises the event that opens the settings and does not look for a button, so it needs no name or
// text from the screen in view. Waiting for the toggle makes sure that the next tap finds the
// window there.
void OpenSettings(Session& game) {
  UIMainMenu::OnSettingsOpen.Raise();
  game.Expect("MusicToggle");
}

// Text is added to what the field holds: "Night Owls" followed by " 2" gives "Night Owls 2", which
// the club test below relies on.
void Enter(Session& game, const std::string& field, const std::string& text) {
  game.Tap(field);
  game.Type(text);
  game.Press(engine::Key::Enter);
}

TEST_F(Menu, NoTipCoversAControlOrATextOfAnotherAndNoErrorMovesOneOnAnyMenuScreen) {
  Play([&](Session& game) {
    // The four chests fill the slots, so home is checked with its chest row fully in use.
    game.StartAsPlayer({.level = 3, .coins = 600, .chests = {{}, {}, {}, {}}});
    // UnderBubbles gives a list, so a failure prints what is covered, and the text passed in says
    // on which screen.
    const auto expectNothingCovered = [&](const std::string& where) {
      EXPECT_THAT(game.UnderBubbles(), testing::IsEmpty()) << where;
    };
    game.Expect("EventsUnlockTooltip/Label");
    expectNothingCovered("at home");
    game.Tap("Profile/Plate");
    game.Expect("Profile/Tooltip/Label");
    expectNothingCovered("with the player's plate explained");
    game.Tap("ShopTab");
    game.Wait(1);
    expectNothingCovered("in the shop");
    // Four drags of 1500 units reach the end of the list, where other offers and their tips come
    // into view.
    for (int drag = 0; drag < 4; ++drag) game.Drag("Screens/Shop/List", {0, 1500});
    game.Wait(2);
    expectNothingCovered("at the end of the shop");
    game.Tap("DeckTab");
    game.Wait(1);
    expectNothingCovered("in the deck");

    game.Tap("ClubsTab");
    Enter(game, "NameInput", "ow");
    game.Expect("Type at least 3 characters.");
    expectNothingCovered("with a name too short to search for");
    // An error under a field, or under a button, stands over what follows for its few seconds and moves none
    // of it, so that a tap meant for it lands where it was aimed.
    const auto place = [&](const std::string& target) { return game.Expect(target)->WorldRect(); };
    game.Tap("CreateTab");
    Enter(game, "ClubNameInput", "Night Owls");
    // Measured before the tap that brings the error, then compared as a whole, so a shift or a
    // change of size shows up alike.
    const engine::Rect look = place("Panel/Look");
    game.Tap("Confirm");
    game.Expect("This name is taken.");
    EXPECT_EQ(place("Panel/Look"), look) << "the form moved for a club name that is taken";
    Enter(game, "ClubNameInput", " 2");
    game.Tap("Confirm");
    game.Expect("MessageInput");
    game.Wait(1);
    expectNothingCovered("in the club's chat");
    // So does the explanation of the club room's and the club chest's figures, under its button.
    for (const std::string dialog : {"RoomDialog", "ChestDialog"}) {
      game.Tap(dialog == "RoomDialog" ? "RoomInfo" : "ChestInfo");
      // The star stands for any row. The members have to be there before the list is measured, as
      // rows that arrive late might be taken for a shift caused by the explanation.
      game.Expect(dialog + "/Frame/List/Content/*");
      game.Wait(1);
      const engine::Rect list = place(dialog + "/Frame/List");
      game.Tap(dialog + "/Frame/Intro/Explain");
      game.Expect(dialog + "/Tooltip/Bubble");
      // Gives the layout time to react; measured at once, a list that is about to move would still
      // stand in its old place.
      game.Wait(0.2f);
      EXPECT_EQ(place(dialog + "/Frame/List"), list) << "the members moved in the " << dialog;
      game.Shot("club_" + dialog + "_explained");
      game.Tap(dialog + "/Frame/Close");
      game.ExpectNot(dialog);
    }
    game.Minimise(100);
    game.Tap("InfoTab");
    // Taken only after the return from the background and the change of tab, so that neither of
    // them can count as a movement caused by the button.
    const engine::Rect members = place("Info/DefaultView/Content/MemberHeader");
    game.Tap("LeaveButton");
    game.Expect("LeaveNotAllowedToolTip/Label");
    game.Wait(0.2f);
    EXPECT_EQ(place("Info/DefaultView/Content/MemberHeader"), members)
        << "the list moved for a leader who may not leave";
    game.Shot("club_leader_cannot_leave");
  });
}

TEST_F(Menu, ALinkWithNoBrowserToOpenItSaysSoAndGivesItsAddress) {
  settings.language = "de";
  Play([&](Session& game) {
    game.StartAsPlayer();
    OpenSettings(game);
    engine::Device::SimulateNoOpener(true);
    game.Tap("Bedingungen");
    // The star skips the rest of the sentence, but the address after it must match, since the
    // player can only reach the page by reading it.
    game.Expect("Auf diesem Gerät gibt es keinen Browser*" + Config().pages.terms);
    // With no title above it, the text still begins below the close cross (y is up).
    game.Wait(0.5f);
    EXPECT_LT(game.Expect("ModalWindow/BodyText")->WorldRect().max.y,
              game.Expect("ModalWindow/Close")->WorldRect().min.y);
    game.Shot("link_without_browser");
    game.Tap("OK");
    game.ExpectNot("Auf diesem Gerät gibt es keinen Browser*");
    // This switch belongs to the device and not to the session, so it is set back for the tests
    // that follow.
    engine::Device::SimulateNoOpener(false);
  });
}

TEST_F(Menu, FiguresOfThousandsAreGroupedAsPricesAre) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 5});
    game.Tap("Rank");
    EXPECT_THAT(game.TextOf("Rank/ToolTip/Bubble/Frame/ToolTipText"), testing::HasSubstr("0 / 1 000 XP"));
    game.Tap("ClubsTab");
    game.Tap("Frost Foxes");
    game.Tap("ActionButton");
    // The club's current points change with its members, so any figure is accepted before the
    // slash. The pattern has to match the whole text, so the label must end in the grouped 1 000.
    EXPECT_THAT(game.TextOf("ClubroomSlider/Label"), testing::MatchesRegex("[0-9 ]+ / .*1 000"));
  });
}

TEST_F(Menu, ThePlayersPlateSaysInTheirLanguageThatRanksAreToCome) {
  settings.language = "fr";
  Play([&](Session& game) {
    game.StartAsPlayer();
    game.Tap("Profile/Plate");
    EXPECT_EQ(game.TextOf("Profile/Tooltip/Label"), "Bientôt disponible");
  });
}

TEST_F(Menu, ATabsTagLeavesItsNameInSightAndStaysInTheBar) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    const engine::Rect tag = game.Expect("EventsUnlockTooltip/Tag")->WorldRect();
    const engine::Rect name = game.Expect("EventsTab/Label")->WorldRect();
    const engine::Rect bar = game.Expect("BottomPanel")->WorldRect();
    EXPECT_EQ(game.TextOf("EventsTab/Label"), "EVENTS");
    EXPECT_TRUE(tag.Intersection(name).IsEmpty()) << "the tag covers the tab's name";
    // The overlap equals the tag only if the tag lies wholly within the bar. If it stuck out by 5
    // units, the overlap would be 5 units shorter and the check would fail.
    EXPECT_EQ(bar.Intersection(tag), tag) << "the tag stands out of the bar";
    EXPECT_THAT(game.UnderBubbles(), testing::IsEmpty());
    game.Shot("tab_tag");
  });
}

TEST_F(Menu, SettingsAndTheLanguageAreObeyedSentAndRemembered) {
  Play([&](Session& game) {
    // Kept so that the settings which the server received can be read for this player at the end.
    const int user = game.StartAsPlayer();
    OpenSettings(game);
    game.Shot("settings");
    game.Tap("MusicToggle");
    EXPECT_FALSE(AudioManager::Instance()->musicAS->IsPlaying());
    game.Tap("GhostToggle");

    game.Tap("LanguageButton");
    game.Tap("Deutsch");
    game.Expect("Sprache");  // the table's title
    game.Expect("BottomPanel/Start");
    game.Shot("settings_language");
    game.Tap("Fertig");
    EXPECT_THAT(game.TextOf("Account/UserID"), testing::StartsWith("SPIELER-ID: "));
    EXPECT_THAT(game.TextOf("Account/AppVersion"), testing::StartsWith("App-Version "));
    // A second look at the table must not hide the change from the server.
    game.Tap("LanguageButton");
    game.Tap("Fertig");

    game.Tap("Mitteilungen");
    game.Tap("ChestReadyT");
    game.Shot("settings_notifications");
    game.Tap("Settings/Close");
    // The changed settings go to the server on their own, so the test leaves them time to arrive
    // before it reads them.
    game.Wait(2);
    const auto sent = ReadPlayer(game.Server(), user).settings;
    EXPECT_THAT(sent, Contains(Pair("lang", "de")));
    EXPECT_THAT(sent, Contains(Pair("push_open_chest", "0")));
  });
  // A new session that finds its settings from the first. The effects must still be on, which
  // shows that switching off the music touched nothing else.
  Play([&](Session& game) {
    game.AwaitMenu();
    game.Expect("BottomPanel/Start");
    EXPECT_FALSE(AudioManager::Instance()->musicAS->IsPlaying());
    EXPECT_TRUE(AudioManager::Instance()->SfxEnabled());
    EXPECT_FALSE(DataHolder::settingsData().GhostActive());
  });
}

// As a restart would: what code writes follows the switch too, on the screens seen before it.
TEST_F(Menu, ASwitchInTheSettingsReachesTheScreensSeenBeforeIt) {
  // One text to look for: the name for its picture, the taps that lead to its screen from the tab
  // bar, and its wording by language, where the index is the one passed to lookAround. A screen
  // appears twice where two of its texts are checked.
  struct Written {
    std::string screen;
    std::vector<std::string> way;
    std::array<std::string, 3> text;  // English, German, French
  };
  const std::vector<Written> screens{
      {"home", {"HomeTab"}, {"Bronze Chest", "Bronzetruhe", "Coffre de bronze"}},
      {"events", {"EventsTab"}, {"VALLEY SPRINT", "TALSPRINT", "SPRINT DE LA VALLÉE"}},
      {"events", {"EventsTab"}, {"ALL SKIERS", "ALLE FAHRER", "TOUS LES SKIEURS"}},
      {"deck", {"DeckTab"}, {"COLLECTED: 5 / 39", "GESAMMELT: 5 / 39", "COLLECTION : 5 / 39"}},
      {"deck", {"DeckTab"}, {"UNLOCKS AT *", "ZU FINDEN IN *", "À GAGNER À *"}},
      {"shop",
       {"ShopTab"},
       {"WATCH A VIDEO TO GET +70", "VIDEO ANSEHEN FÜR +70", "UNE VIDÉO POUR GAGNER +70"}},
      {"shop", {"ShopTab"}, {"RANK:", "RANG:", "RANG :"}},
      {"clubs",
       {"ClubsTab", "TopTab"},
       {"TOP CLUBS - POINTS IN 7 DAYS", "TOP-CLUBS - PUNKTE IN 7 TAGEN",
        "MEILLEURS CLUBS - POINTS EN 7 JOURS"}},
      {"tracks", {"HomeTab", "GoSkiButton"}, {"GIANT SLALOM", "RIESENSLALOM", "SLALOM GÉANT"}},
  };
  // Visits the screens in turn and looks for the wording of the given language. An empty prefix
  // takes no pictures.
  const auto lookAround = [&](Session& game, size_t language, const std::string& shots) {
    for (const Written& written : screens) {
      for (const std::string& tap : written.way) game.Tap(tap);
      game.Expect(written.text[language]);
      // Finding the new text is not enough, because the old one might still stand elsewhere on the
      // screen. English is index 0 and has no earlier wording to rule out here.
      if (language > 0) EXPECT_FALSE(game.Sees(written.text[0])) << written.screen;
      if (!shots.empty()) game.Shot(shots + "_" + written.screen);
      // The track menu is left by its own button, so that the caller finds the tab bar again.
      if (written.way.back() == "GoSkiButton") game.Tap("HomeButton");
    }
  };
  // The closing button is passed in the new language, because the window is translated as soon as
  // the language is tapped.
  const auto switchTo = [](Session& game, const std::string& language, const std::string& done) {
    game.Tap("HomeTab");
    OpenSettings(game);
    game.Tap("LanguageButton");
    game.Tap(language);
    game.Tap(done);
    game.Tap("Settings/Close");
  };
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .chests = {{.tier = 1}}});
    // The round in English comes first so that the screens already exist when the language
    // changes. Screens first opened after the switch would be built in German and prove nothing
    // about updating.
    lookAround(game, 0, "");
    OpenSettings(game);
    game.Tap("LanguageButton");
    game.Tap("Deutsch");
    game.Expect("Sprache");
    game.Tap("Fertig");
    EXPECT_THAT(game.TextOf("Account/UserID"), testing::StartsWith("SPIELER-ID: "));
    EXPECT_THAT(game.TextOf("Account/AppVersion"), testing::StartsWith("App-Version "));
    game.Tap("Settings/Close");
    lookAround(game, 1, "german");
    switchTo(game, "Français", "Terminé");
    lookAround(game, 2, "french");
    switchTo(game, "English", "Done");
    lookAround(game, 0, "english");
  });
}

TEST_F(Menu, ALanguageAskedForAtLaunchTakesThePlaceOfTheOneChosenBefore) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    game.Expect("GO SKIING");
  });
  settings.language = "fr";
  Play([&](Session& game) {
    // No new player is started, so the language asked for at launch meets the one stored by the
    // session before and has to win.
    game.AwaitMenu();
    game.Expect("EN PISTE");
  });
  settings.language = "";
  Play([&](Session& game) {
    game.AwaitMenu();
    game.Expect("EN PISTE");
  });
}

TEST_F(Menu, TheLastLanguageAskedForWinsAndAFailedOneFallsBackToEnglish) {
  Play([&](Session& game) {
    game.StartAsPlayer();
    // Both changes run at the same time, and either may finish first. English was asked for last
    // and must stand, while the German texts are still loaded and kept.
    game.Await(
        WhenAll({Localisator::ChangeLanguageAsync("de"), Localisator::ChangeLanguageAsync("en", "fresh")}));
    EXPECT_EQ(Translate("Yes"), "Yes");
    EXPECT_TRUE(Localisator::GetLangDictionary("de"));

    game.AllowError("");
    // Spoils one request only: the change to French right below fails, and the same change a few
    // lines on gets through.
    game.Server().traffic().Spoil("configDefinition", Fault::Error());
    game.Await(Localisator::ChangeLanguageAsync("fr"));
    // The English sentence shows the fallback, and the placeholder {game} in it has been replaced
    // by "it".
    EXPECT_EQ(Translate("GiveFiveStarsPls", {{"{game}", "it"}}),
              "Are you enjoying it?\nWould you give it five stars?");
    game.Await(Localisator::ChangeLanguageAsync("fr"));
    EXPECT_EQ(Translate("Yes"), "Oui");
  });
}

TEST_F(Menu, EachDialogAnswersWithTheButtonThatClosedIt) {
  // Holds a function and not a running task, so that a dialog opens only when its turn comes.
  struct Case {
    const char* name;
    std::function<Task<bool>()> show;
    const char* button;
    bool answer;
  };
  // The answer depends on the dialog and not on the button alone: a cross gives false for the
  // missing coins but true for the freeride window, and a notice with a single button gives true.
  const Case cases[] = {
      {"question", [] { return ModalWindow::ShowYesNo({"Wax the skis?", "Question"}); }, "Yes", true},
      {"question", [] { return ModalWindow::ShowYesNo({"Wax the skis?"}); }, "No", false},
      {"notice", [] { return ModalWindow::ShowYesNo({"The lift is closed.", {}, {}, "Fine"}); }, "Fine",
       true},
      {"no_gems", ModalWindow::ShowNoGemsDialog, "To the shop", true},
      {"no_coins", ModalWindow::ShowNoCoinsDialog, "ModalWindow/Close", false},
      {"review", ModalWindow::ShowReviewDialog, "Yes", true},
      {"freeride", ModalWindow::ShowFreerideWindow, "FreerideWindow/Close", true},
  };
  Play([&](Session& game) {
    game.StartAsPlayer();
    for (const Case& dialog : cases) {
      // Started but not yet awaited: the task ends only when the dialog is closed, so awaiting it
      // here would keep the tap below from ever happening.
      const Task<bool> answer = dialog.show();
      game.Shot(std::string("dialog_") + dialog.name);
      game.Tap(dialog.button);
      EXPECT_FALSE(answer.IsDone()) << "it closes with an animation";
      EXPECT_EQ(game.Await(answer), dialog.answer) << dialog.name;
    }
  });
}

TEST_F(Menu, TabsAndBalancesLeadToTheirScreensAndBackRetracesOneStep) {
  Play([&](Session& game) {
    // Waits for the screen, as a change takes some frames; the screen's name appears in the
    // message if it never comes.
    const auto expectScreen = [&](ScreenName screen) {
      game.WaitUntil([=] { return MainMenu()->CurrentScreen()->menuScreenName == screen; }, EnumName(screen));
    };
    game.StartAsPlayer({.level = 2,
                        .experience = 12,
                        .coins = 12450,
                        .gems = 186,
                        .chests = {{.tier = 2, .secondsLeft = 5400}, {.secondsLeft = 0}}});
    game.Expect("TopPanel/12 450");
    // Two chests in four slots.
    game.Expect("TopPanel/2/4");
    game.Tap("TopPanel/Rank");
    game.Expect("*12 / * XP");
    game.Shot("menu_bars");

    game.Tap("DeckTab");
    expectScreen(ScreenName::ProfileDeck);
    // The rank's bubble does not follow the player to the next screen.
    game.Wait(0.3);
    EXPECT_FALSE(game.Sees("*12 / * XP"));
    // Clubs is shown without a place in the history, so the step back from it leads to the deck,
    // the last screen that was recorded.
    MainMenu()->ShowScreen(ScreenName::Clubs, {}, /*ignoreInHistory=*/true);
    expectScreen(ScreenName::Clubs);
    MainMenu()->BackButtonHandler();
    expectScreen(ScreenName::ProfileDeck);
    game.Tap("TopPanel/Gems");
    expectScreen(ScreenName::Shop);

    // Announced before the call that causes it. Asking for a screen that does not exist must only
    // report an error; the tap on HomeTab afterwards shows that the menu still works.
    game.ExpectError("No screen with name None");
    game.AllowError("no such asset");
    MainMenu()->ShowScreen(ScreenName::None);
    game.Tap("HomeTab");
    expectScreen(ScreenName::Home);
  });
}

}  // namespace
}  // namespace journeys
