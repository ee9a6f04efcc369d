/*
 * Takes players through clubs: finding, joining, founding, chatting, collecting the chest,
 * managing members and leaving. The taps go through the game, while a second player or an edit
 * from elsewhere goes straight to the local server with Ask, and the traffic counts show how often
 * the game itself sent a request. Joining or founding sets Profile::clubId, which later queries
 * need. Several tests lose or hold answers, or click twice, to catch the screen between a click
 * and its effect, and the tests per language measure whether labels fit.
 */
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/profile/profile.h"
#include "journeys/support/journey.h"
#include "local_server/core/context.h"

namespace journeys {
namespace {

using namespace game;
using namespace std::chrono_literals;

// Quotes that a query must escape, a tag that must stay plain text and a letter outside ASCII, to
// go unchanged through input, server and chat.
constexpr auto AWKWARD_TEXT = "He said \"hi\" <b>é";

class Clubs : public Journey {
 protected:
  static void Enter(Session& game, const std::string& field, const std::string& text) {
    // Typing adds to what the field holds: "night owls" followed by " 2" makes the name "night
    // owls 2". Enter hands the text in.
    game.Tap(field);
    game.Type(text);
    game.Press(engine::Key::Enter);
  }

  /// The time that a "h:mm:ss" countdown shows, once it shows one.
  /// Of a countdown in its last hour, which shows "12m 05s".
  static int SecondsLeft(Session& game, const std::string& countdown) {
    int minutes = 0, seconds = 0;
    // Both numbers have to be read. "1h 05m" stops after the 1, as an h stands where the m should
    // be, so the wait goes on; "12m 05s" gives 725.
    game.WaitUntil(
        [&] { return std::sscanf(game.TextOf(countdown).c_str(), "%dm %ds", &minutes, &seconds) == 2; },
        countdown);
    return minutes * 60 + seconds;
  }

  /// Whether both arrows of the kind of club would take a tap.
  static std::pair<bool, bool> KindArrows(Session& game) {
    return {game.Expect("TypeSelector/Less")->Get<engine::Button>()->interactable,
            game.Expect("TypeSelector/More")->Get<engine::Button>()->interactable};
  }

  /// The place in the list of the row that shows `name`.
  static int RowOf(Session& game, const std::string& name) {
    // The name's parent is the row, and a smaller index stands higher in the list.
    return game.Expect(name)->Parent()->SiblingIndex();
  }

  /// The player's own among them.
  static int ClubCount(Session& game) {
    int count = 0;
    // Asks the database itself, so the count does not depend on the rows that the screen has
    // loaded. It also gives the last place of a ranking: with 7 clubs, the last row starts with
    // "7.".
    game.Server().Transact([&](local_server::Context& context) {
      count = context.db.Value("SELECT COUNT(*) FROM clubs").value_or(0);
    });
    return count;
  }

  static void JoinFrostFoxes(Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("ClubsTab");
    game.Tap("Frost Foxes");
    // Returns once the button is tapped, without waiting for the join; a caller that needs it done
    // waits for a part of the club's screen.
    game.Tap("ActionButton");
  }

  /// A picture of the screen once it has come to rest.
  static void Look(Session& game, const std::string& name) {
    game.Wait(1);
    game.Shot("clubs_" + name);
  }
};

TEST_F(Clubs, ANewcomerIsToldWhenClubsOpen) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 1});
    game.Tap("ClubsTab");
    Look(game, "locked");
    game.Tap("LockedView/Advantages");
    Look(game, "advantages");
    game.Tap("ClubAdvantages/Confirm");
    game.ExpectNot("ClubAdvantages");
  });
}

TEST_F(Clubs, APlayerFindsAClubJoinsChatsDonatesCollectsAndLeaves) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .coins = 100});
    game.Tap("ClubsTab");
    game.Expect("Edge Masters");
    Look(game, "search");
    Enter(game, "NameInput", "owl");
    game.ExpectNot("Edge Masters");
    game.Tap("Night Owls");
    // A swipe downwards closes the sheet, though it starts over the member list.
    game.Drag("Sheet/Info/DefaultView", {0, -300});
    game.ExpectNot("Sheet");
    game.Tap("Night Owls");
    game.Tap("ActionButton");
    game.Expect("This club takes no new members.");
    game.Tap("OK");
    game.Tap("Sheet/Close");

    game.Tap("Filter");
    Look(game, "filter");
    game.Tap("Find");
    // The player's country comes first, and then the rest of the world.
    game.Expect("Frost Foxes");
    EXPECT_LT(RowOf(game, "Frost Foxes"), RowOf(game, "Powder Hounds"));
    EXPECT_FALSE(game.Sees("Night Owls")) << "a closed club is not available";
    Look(game, "filtered");
    game.Tap("Frost Foxes");
    Look(game, "sheet");
    game.Tap("ActionButton");

    Enter(game, "MessageInput", AWKWARD_TEXT);

    const int other = CreatePlayer(game.Server(), "other device", {.level = 3}, "Other");
    const auto ask = [&](const std::string& before, const std::string& after) {
      // Reads clubId at each call, so it works only after the game has joined a club.
      return game.Server().Ask(other, before + std::to_string(Profile::clubId) + after);
    };
    // The second player joins before writing, and its line then has to reach the game's open chat
    // under the name Other.
    ask("mutation { join_to_club(id_club: ", ") { result } }");
    game.Expect(std::string("Bubble/") + AWKWARD_TEXT);
    // In the server's JSON the quotes come back escaped, while the tag and the é are left as they
    // are.
    EXPECT_NE(ask("{ chat(id: -1, id_club: ", ") { message } }").find(R"(He said \"hi\" <b>é)"),
              std::string::npos);
    ask("mutation { chatMessage(message: \"Hello back\", id_club: ", ") { result } }");
    game.Expect("Hello back");
    game.Expect("Byline/Other");
    Look(game, "chat");

    game.Tap("ActiveDonateButton");
    game.Expect("PendingDonateButton");
    EXPECT_EQ(Profile::Money, 80);
    game.Tap("RoomInfo");
    game.Tap("Explain");
    Look(game, "room");
  });
  // A chest period is 72 hours, so one boundary has passed whatever the moment of joining.
  Skip(72h);
  Play([&](Session& game) {
    game.AwaitMenu();
    game.Tap("ClubsTab");
    game.Tap("ChestInfo");
    Look(game, "chest");
    game.Tap("Frame/Close");
    // The server hands the chest over, but its answer is lost and every repeat refused: the game looks up
    // what the server answered, and opens the chest.
    game.AllowError("FAILED QUERY");
    game.AllowError("Something went wrong");
    local_server::Traffic& traffic = game.Server().traffic();
    // The first request collects the chest on the server and then answers 502; the four repeats
    // are refused. The count of five below shows that looking up the answer sends no further
    // request to collect.
    traffic.Spoil("pick_club_chest", {.status = 502, .afterWork = true});
    traffic.Spoil("pick_club_chest", local_server::Fault::Error(), 4);
    game.Tap("ChestCollectPanel");
    for (int retry = 0; retry < 4; ++retry) {
      game.Tap("ConnectionPanel/Retry");
      game.Wait(1);
    }
    game.Expect("Tap to open!");
    EXPECT_GT(ReadPlayer(game.Server(), Profile::Id).coins, 80);
    EXPECT_EQ(traffic.Count("pick_club_chest"), 5);
  });
  Play([&](Session& game) {
    game.AwaitMenu();
    game.Tap("ClubsTab");
    game.Expect("TimeEndsTxt");
    game.Tap("InfoTab");
    game.Tap("LeaveButton");
    game.Tap("Yes");
    game.Expect("NoClubView");
    EXPECT_FALSE(Profile::IsInClub());
  });
}

// The chest was collected on another device: the server gives nothing, and the panel shows the chest that
// now fills, where it used to be asked three times and then called not done.
TEST_F(Clubs, AChestCollectedOnAnotherDeviceLeavesThePanelForTheNextOne) {
  Play([&](Session& game) {
    JoinFrostFoxes(game);
    // The session must not end before the join is through, or there would be no chest to collect.
    game.Expect("MessageInput");
  });
  Skip(72h);
  Play([&](Session& game) {
    game.AwaitMenu();
    game.Tap("ClubsTab");
    game.Expect("ChestCollectPanel");
    // The panel is on the screen already, so the game does not know that its chest is gone.
    // Requests made with Ask stay out of the traffic count, which leaves the tap's own as the one
    // counted below.
    game.Server().Ask(Profile::Id, "mutation { pick_club_chest { reward } }");
    game.Tap("ChestCollectPanel");
    game.Expect("TimeEndsTxt");
    EXPECT_FALSE(game.Sees("ChestCollectPanel"));
    EXPECT_FALSE(game.Sees("ConnectionPanel"));
    EXPECT_FALSE(game.Sees("Not done"));
    EXPECT_EQ(game.Server().traffic().Count("pick_club_chest"), 1);
    Look(game, "chest_collected_elsewhere");
  });
}

TEST_F(Clubs, ADoubleClickOnJoinJoinsOnceAndShowsTheClubJustJoined) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("ClubsTab");
    Enter(game, "NameInput", "frost");
    game.Tap("Frost Foxes");
    const auto join = game.Expect("Sheet/ActionButton");
    game.Wait(1);
    // Kept beforehand, because by the second click the button may be gone, and TapAt needs only a
    // place.
    const engine::Vec2 place = join->WorldRect().Center();
    game.Tap("Sheet/ActionButton");
    // The first join is answered before the second click, while the sheet still shows the player in no club.
    game.Wait(0.07f);
    game.TapAt(place);
    game.Expect("MessageInput");
    // Time for a second request to be sent and its refusal to show, if the second click did
    // anything.
    game.Wait(2);
    EXPECT_FALSE(game.Sees("You are in a club already."));
    EXPECT_EQ(game.Server().traffic().Count("join_to_club"), 1);
    EXPECT_TRUE(Profile::IsInClub());
  });
}

TEST_F(Clubs, ADoubleClickFoundsAClubOnceAndPromotesAMemberOnce) {
  Play([&](Session& game) {
    const local_server::Traffic& traffic = game.Server().traffic();
    // The second click comes once the first has been answered, while the screen still shows it as undone.
    const auto doubleClick = [&](const std::string& button) {
      const auto target = game.Expect(button);
      game.Wait(1);
      const engine::Vec2 place = target->WorldRect().Center();
      game.Tap(button);
      game.Wait(0.07f);
      game.TapAt(place);
    };
    // Founding takes 500 of the 600 coins, so a second try could not be paid and would lead to the
    // shop.
    game.StartAsPlayer({.level = 3, .coins = 600});
    game.Tap("ClubsTab");
    game.Tap("CreateTab");
    Enter(game, "ClubNameInput", "Owl Pack");
    doubleClick("Confirm");
    game.Expect("MemberView");
    game.Wait(2);
    EXPECT_EQ(traffic.Count("create_club"), 1);
    EXPECT_FALSE(game.Sees("Screens/Shop")) << "the second club's fee was asked for";
    EXPECT_EQ(Profile::Money, 100);

    game.Minimise(100);
    game.Tap("InfoTab");
    game.Tap("SettingsButton");
    doubleClick("PromoteButton");
    game.Expect("Co-leader");
    // The request is a toggle: a second one would take the rank away again, and this pause gives
    // it time to show.
    game.Wait(3);
    EXPECT_TRUE(game.Sees("Co-leader"));
    EXPECT_EQ(traffic.Count("toggle_co_leader"), 1);
  });
}

// Closing the club for good is no main action: its yes is drawn as a warning, and the safe answer in green.
TEST_F(Clubs, ALastMemberWhoLeavesIsWarnedThatTheClubClosesForGood) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .coins = 600});
    game.Tap("ClubsTab");
    game.Tap("CreateTab");
    Enter(game, "ClubNameInput", "Owl Pack");
    game.Tap("Confirm");
    game.Tap("InfoTab");
    game.Tap("LeaveButton");
    game.Expect("You are its last member*");
    const auto face = [&](const std::string& button) {
      return std::string(game.Expect("ModalWindow/" + button)->Get<engine::Image>()->sprite.Name());
    };
    EXPECT_EQ(face("FirstButton"), "ui/button_red");
    EXPECT_EQ(face("SecondButton"), "ui/button_green");
    Look(game, "leave_last_member");
    game.Tap("Yes");
    game.Expect("NoClubView");
  });
}

TEST_F(Clubs, ANameTypedWhileTheFirstListLoadsIsSearchedOnceThatListIsIn) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    auto& traffic = game.Server().traffic();
    game.patience = std::chrono::milliseconds(20);
    // The first list stays unanswered until Release, so both entries below are made while it
    // loads.
    traffic.Spoil("clubs", {.hold = true});
    game.Tap("ClubsTab");
    game.WaitUntil([&] { return traffic.Count("clubs") == 1; }, "the first list to be asked for");
    Enter(game, "NameInput", "owl");
    // Adds nothing to the field and hands in the same name again; the two entries together may
    // cause one search, which makes two requests for clubs in total.
    Enter(game, "NameInput", "");
    game.patience = std::chrono::seconds(10);
    traffic.Release();
    game.WaitUntil([&] { return traffic.Count("clubs") == 2; }, "the name to be searched");
    game.Expect("Night Owls");
    EXPECT_FALSE(game.Sees("Edge Masters")) << "the list is not the one that the field asks for";
    Look(game, "search_typed_early");
    EXPECT_EQ(traffic.Count("clubs"), 2);
  });
}

TEST_F(Clubs, TheChestCountsDownFromWhenItsStatusArrived) {
  // Into the last hour of a chest period, where the countdown shows seconds. Periods follow one another from
  // the epoch on.
  constexpr std::chrono::seconds PERIOD{259200};
  // From now to the end of the current period, less 50 minutes. If 100000 of the 259200 seconds
  // have gone, it skips 159200 - 3000 = 156200 and leaves 3000 on the chest.
  Skip(PERIOD - std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()) % PERIOD - 50min);
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("ClubsTab");
    game.Tap("Frost Foxes");
    game.Tap("ActionButton");
    const int before = SecondsLeft(game, "TimeEndsTxt/Countdown");
    game.Tap("HomeTab");
    game.Wait(40);
    game.Tap("ClubsTab");
    game.Wait(1);
    // 40 seconds on the other tab and one after it make 41, with a tolerance of two for the taps
    // between. A countdown begun anew from the stored status would still show the old time.
    EXPECT_NEAR(SecondsLeft(game, "TimeEndsTxt/Countdown"), before - 41, 2);
  });
}

TEST_F(Clubs, TheChestsPanelAndItsDialogShowTheTimeLeftAlike) {
  Play([&](Session& game) {
    JoinFrostFoxes(game);
    const auto timeLeft = [&](const std::string& where) {
      const std::string countdown = where + "/TimeEndsTxt/Countdown/TimeText";
      game.WaitUntil([&] { return !game.TextOf(countdown).empty(); }, countdown);
      return game.TextOf(countdown);
    };
    const std::string panel = timeLeft("ChestPanel");
    // Two units at a time, such as 2d 5h, 7h 04m or 12m 05s.
    EXPECT_THAT(panel, testing::MatchesRegex("[0-9]+d [0-9]+h|[0-9]+h [0-9]{2}m|[0-9]{2}m [0-9]{2}s"))
        << panel;
    game.Tap("ChestInfo");
    EXPECT_EQ(timeLeft("ChestDialog"), panel);
  });
}

class ClubsInEachLanguage : public Clubs, public testing::WithParamInterface<std::string> {
 protected:
  // Set in the constructor, so that the language is in place before Play launches the game.
  ClubsInEachLanguage() { settings.language = GetParam(); }
};

TEST_P(ClubsInEachLanguage, TheCountryPickerNamesEveryCountryWhole) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("ClubsTab");
    game.Tap("CreateTab");
    game.Tap("CountryButton");
    const engine::Ref<engine::Object> list = game.Expect("CountryPickerDialog/List");
    game.Wait(1);
    std::vector<std::string> cut;
    for (const auto& label : engine::Scenes::FindAll<engine::Text>()) {
      const engine::Object& item = label->Owner();
      if (!item.IsInside(*list) || item.name != "Label") continue;
      const engine::Vec2 room = item.WorldRect().Size();
      // The size that the text would take when wrapped at the label's width. A label of 200 by 40
      // whose text needs 200 by 78 is cut; half a unit is left for rounding.
      const engine::Vec2 needed = label->PreferredSize(room.x);
      if (needed.x > room.x + 0.5f || needed.y > room.y + 0.5f) cut.push_back(label->VisibleText());
    }
    EXPECT_THAT(cut, testing::IsEmpty());
    game.Shot(GetParam() + "_country_picker");
  });
}

TEST_P(ClubsInEachLanguage, TheRankingsOrderFitsOnOneLineOfItsButton) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3});
    game.Tap("ClubsTab");
    game.Tap("TopTab");
    for (const char* order : {"ByMembers", "ByCards", "ByActivity"}) {
      game.Expect("RankedClub");
      game.Tap("Order");
      game.Tap(order);
      game.Expect("RankedClub");
      const engine::Ref<engine::Object> label = game.Expect("Order/Label");
      const engine::Text& text = *label->Get<engine::Text>();
      // The unwrapped width is given for the nominal size and has to be scaled to the size shown:
      // 300 at size 40 is 225 when shrunk to 30.
      const float oneLine = text.PreferredSize().x * text.ShownSize() / text.size;
      EXPECT_LE(oneLine, label->WorldRect().Size().x + 0.5f) << text.VisibleText();
    }
  });
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, ClubsInEachLanguage, testing::Values("en", "de", "fr"),
                         [](const auto& info) { return info.param; });

TEST_F(Clubs, AFounderWhoCannotPayIsTakenToTheShop) {
  Play([&](Session& game) {
    // With neither coins nor gems, both dialogs are answered with their first button, and the way
    // ends in the shop.
    game.StartAsPlayer({.level = 3, .coins = 0, .gems = 0});
    game.Tap("ClubsTab");
    game.Tap("CreateTab");
    Enter(game, "ClubNameInput", "Penniless");
    game.Tap("Confirm");
    game.Tap("Answers/FirstButton");
    game.Wait(1);
    game.Tap("Answers/FirstButton");
    game.ExpectNot("NoClubView");
    game.Expect("Screens/Shop");
  });
}

TEST_F(Clubs, APlayerFoundsAClubEditsItAndManagesItsMembers) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .coins = 600});
    game.Tap("ClubsTab");
    game.Tap("CreateTab");
    EXPECT_EQ(KindArrows(game), std::pair(false, false)) << "only open clubs can be founded";
    Enter(game, "ClubNameInput", "night owls");
    game.Tap("Confirm");
    game.Expect("This name is taken.");
    EXPECT_EQ(Profile::Money, 600);
    Look(game, "create");
    Enter(game, "ClubNameInput", " 2");
    game.Tap("Confirm");
    game.Expect("MemberView");
    EXPECT_EQ(Profile::Money, 100);

    // A closed club must stay closed through an edit.
    const std::string club = std::to_string(Profile::clubId);
    // Here input_type 2 closes the club, which the arrows of the form do not offer. The edit goes
    // past the client, so the game is minimised for a moment to bring it up to date.
    game.Server().Ask(Profile::Id, "mutation { edit_club(id_club: " + club + R"(, id_logo: 2, input_type: 2,
        min_activity: 0, country: "GBR", description: "") { result } })");
    game.Minimise(100);
    game.Tap("InfoTab");
    game.Expect("Closed");
    game.Tap("EditButton");
    EXPECT_EQ(KindArrows(game), std::pair(true, true)) << "a closed club can still be opened";
    game.Tap("TypeSelector/More");
    game.Expect("EditForm/Anybody");
    EXPECT_EQ(KindArrows(game), std::pair(false, false));
    Enter(game, "DescriptionInput", "Never kept");
    game.Tap("EditForm/Back");
    game.Expect("EditButton");
    // Back must drop the form's changes. The edit made with Ask is not counted, so zero means that
    // the game sent none.
    EXPECT_EQ(game.Server().traffic().Count("edit_club"), 0);
    game.Tap("EditButton");
    Enter(game, "DescriptionInput", "<i>Fast</i> & friendly");
    Look(game, "edit");
    game.Tap("Confirm");
    game.Expect("About/Description");
    // Leaves time for the saved club to come back from the server, so that the text and the kind
    // are not just what the form held.
    game.Wait(3);
    EXPECT_EQ(game.TextOf("About/Description"), "<i>Fast</i> & friendly");
    EXPECT_TRUE(game.Sees("Closed"));

    game.Tap("SettingsButton");
    Look(game, "members");
    game.Tap("PromoteButton");
    game.Expect("Co-leader");
    game.Tap("SettingsButton");
    game.Tap("DegradeButton");
    game.ExpectNot("Co-leader");
    game.Tap("SettingsButton");
    game.Tap("KickButton");
    game.Expect("Figures/2*10");

    game.Tap("TopTab");
    for (const char* order : {"ByMembers", "ByCards", "ByActivity"}) {
      // The own row has to be back before the order is changed again.
      game.Expect("ClubInfoPanel");
      game.Tap("Order");
      game.Tap(order);
      // The own club's row shows the figure that the list is ordered by.
      if (std::string_view(order) == "ByCards") {
        game.Expect("ClubInfoCards");
        EXPECT_FALSE(game.Sees("ClubInfoActivity"));
      }
    }
    // Last, with no activity yet.
    game.Expect(fmt::format("{}. night owls 2", ClubCount(game)));
    EXPECT_FALSE(game.Sees("ClubInfoCards"));
    Look(game, "ranking");
  });
}

}  // namespace
}  // namespace journeys
