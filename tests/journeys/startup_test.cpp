/*
 * Plays whole launches of the game and checks what start-up does with new players, stored tables,
 * maintenance, damaged saves, refused requests and revoked tokens. A story passed to Play runs in
 * a forked child process, so profile data, counters and local variables changed in it are gone
 * when the launch ends. What has to outlast a launch goes through Keep and Kept, which use files,
 * or lies in the data folder that the launches of one test share. Changes to settings, and damage
 * done to files between two launches, are made in the parent, before the fork that is to see them.
 * Most tests therefore read as a chain, in which one launch leaves the state that the next one
 * starts from.
 */
#include <fstream>
#include <mutex>
#include <set>

#include <SQLiteCpp/Database.h>
#include <unistd.h>

#include "driver/sight.h"
#include "engine/input/input.h"
#include "engine/io/device.h"
#include "engine/io/file.h"
#include "engine/ui/image.h"
#include "game/content/asset_bundle_manager.h"
#include "game/core/data_holder.h"
#include "game/core/data_manipulator.h"
#include "game/core/game_config.h"
#include "game/core/profile/profile.h"
#include "game/platform/player_identification.h"
#include "game/prelude.h"
#include "game/ui/text/localisator.h"
#include "journeys/support/journey.h"
#include "support/forced_value.h"

namespace journeys {
namespace {

using namespace game;
using local_server::Fault;
using local_server::Settings;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// The maintenance test doubles this for its timeout, giving 60, so that a change of notice has
// more than one full interval to show up.
constexpr float MAINTENANCE_POLL = 30;

// Numbers are padded to two digits, so the keys run from LoadingTip01 to LoadingTip17. The texts
// are translated at the moment of the call, which is why the call belongs inside a story, where
// the game's language is in use.
std::vector<std::string> LoadingTips() {
  std::vector<std::string> tips;
  for (int tip = 1; tip <= 17; ++tip) tips.push_back(Translate(fmt::format("LoadingTip{:02}", tip)));
  return tips;
}

class Startup : public Journey {
 protected:
  /// A launch that leaves an account and all the tables behind.
  void PlayOnce() {
    // The id is written to a file because the child process that learns it ends with this launch.
    // The 777 coins are the mark that ExpectSameAccount looks for later.
    Play([&](Session& game) { Keep("id", game.StartAsPlayer({.coins = 777})); });
  }

  // Needs an earlier launch that kept "id" and left the player with 777 coins, as PlayOnce does.
  // The card table is checked too, so a start that reaches the menu without its tables fails here.
  void ExpectSameAccount(Session& game) {
    game.AwaitMenu();
    EXPECT_EQ(Profile::Id, KeptNumber("id"));
    EXPECT_EQ(Profile::Money, 777);
    EXPECT_FALSE(DataHolder::definitionCardsMap.empty());
  }

  /// Starts the game and names the sections of the configuration that it asked for.
  std::vector<std::string> SectionsFetchedAtStart(Session& game) {
    std::vector<std::string> sections;
    // Has to be in place before the wait for the menu, since the requests of interest are sent on
    // the way there.
    game.Server().traffic().Observe([&](const local_server::Exchange& request) {
      const std::string& body = request.body;
      // Requests with another subject, or with more than this one, are passed over.
      if (request.subjects != std::vector<std::string>{"configDefinition"}) return;
      // A name runs from "definition_" up to the next space, so "definition_levels {" gives
      // "definition_levels". Without a space the rest of the body is taken. The step by one moves
      // past the match just found, which would otherwise be found again without end.
      for (size_t at = 0; (at = body.find("definition_", at)) != std::string::npos; ++at) {
        sections.push_back(body.substr(at, body.find(' ', at) - at));
      }
    });
    ExpectSameAccount(game);
    // The observer refers to the local list of sections, so it is taken off before that list goes
    // out of scope.
    game.Server().traffic().Observe(nullptr);
    return sections;
  }
};

TEST_F(Startup, ANewPlayerConsentsInTheirLanguageRegistersAndIsFoundAgain) {
  // Set in the parent before the launch, as the child works on the copy of the settings that it
  // gets from the fork.
  settings.language = "de";
  Play([&](Session& game) {
    game.Expect("Willkommen auf der Piste*");
    EXPECT_EQ(game.TextOf("Backdrop/Version"), "Version 1.0.0");
    game.Shot("startup_consent");
    game.Tap("FirstButton");
    game.WaitUntil([] { return Profile::DataInitialized; }, "the profile");
    EXPECT_THAT(game.TextOf("Loading/Caption"), testing::AnyOfArray(LoadingTips()));
    EXPECT_EQ(Profile::Language, "de");
    game.Expect("Wird geladen*MB");
    game.AwaitMenu();
    EXPECT_EQ(game.Server().traffic().Count("resortmaps_all"), 1);

    game.Wait(1);
    // The position is taken before the error shows, to compare with the one while it stands.
    const engine::Rect field = game.Expect("Form/Name")->WorldRect();
    game.Tap("Los geht's!");
    game.Expect("Bitte gib zuerst einen Namen ein.");
    // The error stands over the form for its few seconds, and moves none of it.
    EXPECT_EQ(game.Expect("Form/Name")->WorldRect(), field);
    game.Shot("register_no_name");
    game.Tap("Form/Name");
    game.Type("Zoë");
    game.Tap("Form/Country");
    game.Tap("FIN");
    game.Shot("country_picker");
    game.Tap("Fertig");
    game.Expect("Country/Finnland");  // in the player's language
    game.Shot("register");
    game.Tap("Los geht's!");
    game.Expect("Erlauben");
    game.Shot("register_consent");
    game.Tap("Erlauben");
    game.Wait(5);

    const auto account = ReadPlayer(game.Server(), Profile::Id);
    EXPECT_EQ(std::tuple(account.name, account.country, account.consent), std::tuple("Zoë", "FIN", true));
    EXPECT_EQ(account.settings.at("lang"), "de");
    EXPECT_EQ(RemoteLog(game.Server(), "log_user_devices").size(), 1u);
    // The second launch is another process and can learn the id only from here.
    Keep("id", Profile::Id);
  });
  Play([&](Session& game) {
    game.AwaitMenu();
    EXPECT_EQ(std::tuple(Profile::Id, Profile::Username, Profile::Language),
              std::tuple(KeptNumber("id"), "Zoë", "de"));
    // Both counts belong to the second launch alone. Zero means that the tables and maps fetched
    // by the first launch were found on disk and used.
    EXPECT_EQ(game.Server().traffic().Count("configDefinition"), 0);
    EXPECT_EQ(game.Server().traffic().Count("resortmaps_all"), 0);
    EXPECT_FALSE(AssetBundleManager::BundleNeedsUpdate("glintpass")) << "the next resort is fetched ahead";
  });
}

TEST_F(Startup, ARefusedOrFailedRegistrationCanBeTriedAgain) {
  Play([&](Session& game) {
    game.Tap("FirstButton");
    game.Expect("Downloading/Caption");
    // Fits a caption such as "Downloading... 0.5/12.3MB", with exactly one decimal in both
    // numbers.
    EXPECT_THAT(game.TextOf("Downloading/Caption"),
                MatchesRegex(R"(Downloading\.\.\. [0-9]+\.[0-9]/[0-9]+\.[0-9]MB)"));
    game.Tap("Form/Name");
    game.Type("A");
    game.Tap("RegisterButton");
    EXPECT_THAT(game.TextOf("NameError/Label"), HasSubstr("at least"));
    game.ExpectNot("NameError/Label");

    game.ExpectError("Out of bibs");
    // The fault is used up by one request: the second tap on the button below registers without
    // anything being reset.
    game.Server().traffic().Spoil("createUser", Fault::Error("Out of bibs"));
    game.Tap("Form/Name");
    // The field still holds the "A" of the first attempt, so adding "da" makes "Ada", the name
    // checked at the end.
    game.Type("da");
    game.Tap("RegisterButton");
    game.Expect("Your account could not be created*");

    game.Tap("RegisterButton");
    game.Tap("No, thanks");
    game.Wait(5);
    EXPECT_EQ(Profile::Username, "Ada");
    EXPECT_FALSE(ReadPlayer(game.Server(), Profile::Id).consent);
  });
}

TEST_F(Startup, TheNameFieldKeepsItsLookAfterAnErrorAndAnEditTakesTheErrorAway) {
  Play([&](Session& game) {
    game.Tap("FirstButton");
    game.Tap("RegisterButton");
    game.Expect("Please enter a name first.");
    game.ExpectNot("NameError/Label");
    EXPECT_EQ(game.Expect("Form/Name")->Get<Image>()->color.a, 1) << "the field faded with the error";
    game.Shot("register_after_error");

    game.Tap("Form/Name");
    game.Type("A");
    game.Tap("RegisterButton");
    EXPECT_THAT(game.TextOf("NameError/Label"), HasSubstr("at least"));
    game.Tap("Form/Name");
    game.Type("da");
    // Looks at once, with no button pressed after the edit, so it is the typing itself that has to
    // take the error away.
    EXPECT_FALSE(game.Sees("NameError/Label")) << "the error outlived the name that it was about";
    game.Shot("register_corrected");
  });
}

TEST_F(Startup, OnlyAChangedOrLostTableIsFetchedAgain) {
  PlayOnce();
  Play([&](Session& game) {
    EXPECT_THAT(SectionsFetchedAtStart(game), IsEmpty());
    // Changed only after this launch has been checked, so that the next launch is the one that
    // meets a hash that does not match.
    auto hashes = DataHolder::appInfo();
    hashes["definition_levels"] = "of an older table";
    DataHolder::SetAppInfo(hashes);
  });
  Play([&](Session& game) {
    EXPECT_THAT(SectionsFetchedAtStart(game), ElementsAre("definition_levels"));
    // The hash of this table stays as it was. Only the file is gone, and that alone has to make
    // the next launch ask for definition_events.
    std::filesystem::remove(DataManipulator::GetDataPath() / "DEFINITIONEVENTS.dat");
  });
  Play([&](Session& game) {
    game.ExpectError("No tables today");
    game.Server().traffic().Spoil("configDefinition", Fault::Error("No tables today"));
    // The refused table does not keep the player out: the helper still reaches the menu with the
    // same account. The launch after this one has to ask for the table again.
    EXPECT_THAT(SectionsFetchedAtStart(game), ElementsAre("definition_events"));
  });
  Play([&](Session& game) {
    EXPECT_THAT(SectionsFetchedAtStart(game), ElementsAre("definition_events")) << "it never arrived";
    EXPECT_FALSE(DataHolder::definitionEvents.empty());
  });
}

TEST_F(Startup, MaintenanceStopsTheGameUntilItIsOver) {
  PlayOnce();
  Play([&](Session& game) {
    // An empty notice ends the maintenance, any other text starts it or replaces the notice on
    // show.
    const auto announce = [&](std::string notice) {
      game.Server().ChangeSettings([&](Settings& server) { server.maintenance = notice; });
    };
    game.timeout = 2 * MAINTENANCE_POLL;
    announce("Back at 14:00");
    game.Expect("Back at 14:00");
    game.Shot("maintenance");
    announce("Back at 15:00");
    game.Expect("Back at 15:00");
    announce("");
    game.ExpectNot("Maintenance");
    ExpectSameAccount(game);

    // Any answer may bring the news.
    game.AllowError("aintenance");
    announce("Once more");
    // The game is already past start-up here, so a request is made on purpose for its answer to
    // carry the notice.
    Profile::LoadOnlineProfileDataAsync();
    game.Expect("Once more");
    announce("");
    game.ExpectNot("Maintenance");
    ExpectSameAccount(game);
  });
}

TEST_F(Startup, AnOldVersionIsSentToTheStore) {
  PlayOnce();
  Play([&](Session& game) {
    game.Server().ChangeSettings([](Settings& server) { server.appVersion = "99.0"; });
    game.Tap("Update");
    game.Shot("forced_update");
    EXPECT_THAT(Device::OpenedUrls(), ElementsAre(Config().pages.store));
    game.Tap("Later");
    game.WaitUntil(Input::QuitWasRequested, "the game to quit");
    // The old version has to be stopped before it looks up the player, not merely before the menu.
    EXPECT_EQ(game.Server().traffic().Count("user"), 0);
  });
  Play([&](Session& game) {
    // The game calls itself 1.0.0, and a server that asks for 1.0 has to let it in.
    game.Server().ChangeSettings([](Settings& server) { server.appVersion = "1.0"; });
    ExpectSameAccount(game);
  });
}

TEST_F(Startup, ADataResetWipesTheFilesAndKeepsTheAccount) {
  PlayOnce();
  Play([&](Session& game) {
    // Done before the start-up has run its course, so this same launch takes itself for the first
    // one after an update from 0.9.
    DataHolder::SetLastRunVersion("0.9");
    // A mark for the reset: if the stored files are wiped, the value falls back to true, which is
    // checked below.
    DataHolder::SetShowReviewWindow(false);
    EXPECT_THAT(SectionsFetchedAtStart(game), testing::Contains("definition_cards_new"));
    EXPECT_TRUE(DataHolder::ShowReviewWindow());
  });
  // A reset that repeated itself at each start would fetch the tables again here.
  Play([&](Session& game) { EXPECT_THAT(SectionsFetchedAtStart(game), IsEmpty()); });
}

TEST_F(Startup, ADamagedEmptiedOrReplacedSaveComesBackFromTheLastExitAndTheGameSaysSo) {
  // The exit of this launch keeps a copy with the player in it.
  Play([&](Session& game) { game.StartAsPlayer({.level = 3, .coins = 777}); });
  // The parent works on this file only between launches, when no game process has it open.
  const std::filesystem::path database = std::filesystem::path(settings.dataDir) / "server" / "server.db";
  const std::vector<std::pair<const char*, std::function<void()>>> damages{
      {"garbage over its head",
       [&] {
         // Opening for both reading and writing keeps the file's length and contents. Only the
         // first 100 bytes are overwritten, whereas a plain output stream would empty the file,
         // which is the next case.
         std::fstream(database, std::ios::in | std::ios::out | std::ios::binary) << std::string(100, '!');
       }},
      {"emptied", [&] { std::ofstream(database, std::ios::trunc); }},
      {"a folder in its place",
       [&] {
         // The file has to go first, as a folder cannot be made under a name that a file holds.
         std::filesystem::remove(database);
         std::filesystem::create_directory(database);
       }},
  };
  // The damages follow one another on the same data folder, so from the second on it is a restored
  // save that is damaged, and it has to be recoverable in its turn.
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    apply();
    Play([&](Session& game) {
      game.AwaitMenu();
      game.Expect("The saved game could not be read*");
      // Both sides are the same pointer in the first round, so comparing addresses is enough to
      // take a single picture.
      if (damage == damages.front().first) game.Shot("progress_restored");
      game.Tap("OK");
      EXPECT_EQ(std::pair(Profile::Level, Profile::Money), std::pair(3, 777));
    });
  }
  EXPECT_TRUE(std::filesystem::exists(database.string() + ".damaged"));
}

// Writes the owned cards as one string that can be kept in a file and compared after a later
// launch. Card 52 with an amount of 7 becomes "52x7 ". The order is that of the profile, so a
// changed order counts as a difference too.
std::string OwnedCards() {
  std::string owned;
  for (const CardData& card : Profile::Cards) {
    if (card.owned) owned += fmt::format("{}x{} ", card.id_card, card.amount);
  }
  return owned;
}

TEST_F(Startup, ASaveThatLostItsWalletsOrItsCardsComesBackWithTheLevelAndEveryCard) {
  const auto ownedCards = OwnedCards;
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 10, .cards = {{52, 7}, {102, 3}}});
    Keep("cards", ownedCards());
  });
  const std::filesystem::path folder = std::filesystem::path(settings.dataDir) / "server";
  const auto expectLevelAndCards = [&](Session& game) {
    game.AwaitMenu();
    game.Expect("The saved game could not be read*");
    game.Tap("OK");
    EXPECT_EQ(Profile::Level, 10);
    EXPECT_EQ(ownedCards(), Kept("cards"));
  };
  // After each of these the file is still a valid database. The loss shows only in what its tables
  // hold or in a table that is absent.
  for (const char* damage : {"DELETE FROM wallets", "DROP TABLE wallets", "DROP TABLE items"}) {
    SCOPED_TRACE(damage);
    // The connection is a temporary that closes at the end of the statement, before the next
    // launch opens the file.
    SQLite::Database(folder / "server.db", SQLite::OPEN_READWRITE).exec(damage);
    Play(expectLevelAndCards);
  }
  // Only the copies can bring it back now.
  std::filesystem::remove(folder / "server.db");
  Play(expectLevelAndCards);
}

TEST_F(Startup, ASaveWithAValueThatPlayNeverWritesComesBackFromACopyAtTheFirstLaunch) {
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .coins = 777, .cards = {{52, 7}, {102, 3}}});
    Keep("cards", OwnedCards());
  });
  // Another launch and exit with the player in the save, before any damage is done. Both the newer
  // and the older copy are read further down.
  Play([](Session& game) { game.AwaitMenu(); });
  const std::filesystem::path folder = std::filesystem::path(settings.dataDir) / "server";
  // These leave the tables and rows in place and spoil values only: a word where an amount
  // belongs, and a missing level in the first row of the items.
  const std::vector<std::pair<const char*, const char*>> damages{
      {"wallets", "UPDATE wallets SET money = 'lots'"},
      {"items", "UPDATE items SET level = NULL WHERE rowid = (SELECT MIN(rowid) FROM items)"},
  };
  for (const auto& [table, damage] : damages) {
    SCOPED_TRACE(damage);
    support::ForceValue(folder / "server.db", table, damage);
    Play([&](Session& game) {
      game.AwaitMenu();
      game.Expect("The saved game could not be read*");
      game.Tap("OK");
      EXPECT_EQ(std::pair(Profile::Level, Profile::Money), std::pair(3, 777));
      EXPECT_EQ(OwnedCards(), Kept("cards"));
    });
    // Neither copy may have been replaced by the damaged save. SQLite reads the word 'lots' as the
    // integer 0, so a spoiled copy would fail against 777.
    for (const char* copy : {"server.db.copy", "server.db.copy.old"}) {
      EXPECT_EQ(SQLite::Database(folder / copy).execAndGet("SELECT money FROM wallets").getInt(), 777)
          << copy;
    }
  }
  // The first round leaves "server.db.damaged". The second has to pick a new name instead of
  // overwriting it.
  EXPECT_TRUE(std::filesystem::exists(folder / "server.db.damaged-2")) << "each damaged save is kept";
}

TEST_F(Startup, ASaveThatTheGameMayNotOpenStopsTheStartNamingItsOwnerUntilItMay) {
  // Only root may give files to another user, so other users skip the test instead of failing it.
  if (geteuid() != 0) GTEST_SKIP() << "needs to hand the files to another user";
  Play([&](Session& game) {
    game.StartAsPlayer({.level = 3, .coins = 777, .cards = {{52, 7}, {102, 3}}});
    Keep("cards", OwnedCards());
  });
  const std::filesystem::path folder = std::filesystem::path(settings.dataDir) / "server";
  // Changes the owner of the entries in the folder, not of the folder itself. The assertion
  // returns from this lambda only, and the test goes on after it.
  const auto handOver = [&](uid_t user) {
    for (const auto& file : std::filesystem::directory_iterator(folder))
      ASSERT_EQ(chown(file.path().c_str(), user, user), 0) << file.path();
  };
  const auto names = [&] {
    std::set<std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(folder)) found.insert(file.path().filename());
    return found;
  };
  handOver(65534);
  const std::set<std::string> before = names();
  // Root could otherwise open the files whoever owns them. The flag is read in the child after the
  // fork, which then gives up the rights to override file modes, while the parent keeps them.
  overridesFileModes = false;
  Play([&](Session& game) {
    game.ExpectError("who may not open it");
    game.Expect("The saved game could not be opened*");
    EXPECT_EQ(game.TextOf("Failure/Message"),
              "The saved game could not be opened. " + (folder / "server.db").string() +
                  " belongs to nobody, and the game runs as root, who may not open "
                  "it. Nothing was changed.");
    EXPECT_FALSE(game.Sees("Form/Name"));
    game.Shot("save_not_permitted");
    // The set was taken after the files changed hands and before the launch, so a copy, a renamed
    // save or a new database would show as a difference.
    EXPECT_EQ(names(), before) << "nothing was moved aside or made";

    // Runs in the child, which gave up opening the files of others but not the right to change
    // owners. The same launch can therefore mend the cause and try again.
    handOver(0);
    game.Tap("Try again");
    game.AwaitMenu();
    EXPECT_FALSE(game.Sees("The saved game could not be read*"));
    EXPECT_EQ(std::pair(Profile::Level, Profile::Money), std::pair(3, 777));
    EXPECT_EQ(OwnedCards(), Kept("cards"));
  });
}

TEST_F(Startup, ASaveThatCannotBeOpenedForAnotherReasonThanRightsStopsTheStartNamingItUntilItCan) {
  Play([&](Session& game) { game.StartAsPlayer({.level = 3, .coins = 777}); });
  const std::filesystem::path folder = std::filesystem::path(settings.dataDir) / "server";
  // SQLite keeps its write-ahead log under this name. A folder there stops the database from being
  // opened, though its own file and the rights to it are in order.
  std::filesystem::create_directory(folder / "server.db-wal");
  Play([&](Session& game) {
    game.ExpectError("could not be opened");
    game.Expect("The saved game could not be opened*");
    EXPECT_THAT(game.TextOf("Failure/Message"),
                HasSubstr(". " + (folder / "server.db").string() + " could not be used: "));
    game.Shot("save_cannot_be_opened");
    // A save that could not be looked into must not be put aside as damaged, since the cause lies
    // outside it.
    EXPECT_FALSE(std::filesystem::exists(folder / "server.db.damaged")) << "nothing of it was judged";

    std::filesystem::remove(folder / "server.db-wal");
    game.Tap("Try again");
    game.AwaitMenu();
    EXPECT_FALSE(game.Sees("The saved game could not be read*"));
    EXPECT_EQ(std::pair(Profile::Level, Profile::Money), std::pair(3, 777));
  });
}

TEST_F(Startup, TheGameSaysWhenTheServersSettingsAndTheirCopyCannotBeRead) {
  PlayOnce();
  const std::filesystem::path folder = std::filesystem::path(settings.dataDir) / "server";
  // An opening bracket alone is a YAML list that never ends, so parsing fails. Both files are
  // overwritten, which leaves no readable copy to fall back on.
  for (const char* name : {"settings.yaml", "settings.yaml.copy"}) std::ofstream(folder / name) << "[";
  Play([&](Session& game) {
    ExpectSameAccount(game);
    game.Expect("The server's settings could not be read*");
    game.Shot("server_settings_lost");
    game.Tap("OK");
  });
}

TEST_F(Startup, AFailedLookupOffersToTryAgainAndNeverToRegister) {
  PlayOnce();
  // Start-up looks the player up in two steps, and a failure of either has to end in the same
  // offer.
  for (const char* operation : {"user", "user_profile"}) {
    Play([&](Session& game) {
      game.ExpectError("Avalanche");
      game.ExpectError("Failed to load");
      game.Server().traffic().Spoil(operation, Fault::Error("Avalanche"));
      game.Expect("The game could not be started.");
      game.Shot("startup_failed");
      game.Tap("Try again");
      // The fault was spent on the first attempt, so the retry reaches the menu. The kept id shows
      // that no new account was made on the way.
      ExpectSameAccount(game);
    });
  }
}

/// What a first start fetches before the game can be played, and which of it the server refuses.
struct RefusedOnFirstStart {
  // Also serves as the last part of the test's name, so it has to be unique and free of spaces.
  std::string what;
  // Faults for the same subject are used up in order, one for each request. An empty fault lets
  // its request through and so moves the next one to a later request.
  std::vector<std::pair<std::string, Fault>> spoils;
  /// Whether the terms arrive before the failure, and are agreed to first.
  bool termsFirst = true;

  // GoogleTest finds this function by itself and prints the short name for a parameter.
  friend void PrintTo(const RefusedOnFirstStart& refused, std::ostream* out) { *out << refused.what; }
};

class FirstStart : public Journey, public testing::WithParamInterface<RefusedOnFirstStart> {};

TEST_P(FirstStart, OffersToTryAgainRatherThanPlayOnWithoutWhatWasRefused) {
  Play([&](Session& game) {
    game.ExpectError("Avalanche");
    game.ExpectError("could not be fetched");
    // Set before the first tap or wait, so the faults are waiting when start-up sends its
    // requests.
    for (const auto& [subject, fault] : GetParam().spoils) game.Server().traffic().Spoil(subject, fault);
    if (GetParam().termsFirst) game.Tap("FirstButton");
    game.Expect("The game could not be started.");
    EXPECT_FALSE(game.Sees("FirstButton"));
    game.Tap("Try again");
    // With the texts refused, the terms could not be shown before the failure, so they have to
    // appear, and be agreed to, after the retry.
    if (!GetParam().termsFirst) {
      game.Expect("Welcome to the slopes*");
      game.Tap("FirstButton");
    }
    game.Expect("Form/Name");
  });
}

INSTANTIATE_TEST_SUITE_P(
    Startup, FirstStart,
    testing::Values(
        // Without them the terms would read as missing.
        RefusedOnFirstStart{"Texts", {{"configDefinition", Fault::Error("Avalanche")}}, false},
        // The first brings the terms' texts, the second the tables.
        RefusedOnFirstStart{"Tables",
                            {{"configDefinition", {}}, {"configDefinition", Fault::Error("Avalanche")}}},
        RefusedOnFirstStart{"ListOfTables", {{"appInfo", Fault::Error("Avalanche")}}}),
    [](const auto& refused) { return refused.param.what; });

/// A start in each language, and the language that the next start is asked for.
class StartupInEachLanguage : public Journey,
                              public testing::WithParamInterface<std::pair<std::string, std::string>> {
 protected:
  /// Steps until `done`, and checks every frame on the way: no text in sight is a placeholder, and the
  /// version line shows the version, in `language` or, until its texts are in use, in the line's own words.
  void ExpectEveryFrameIn(Session& game, const std::string& language, const std::function<bool()>& done) {
    // English has a colon and the other languages have none: "Version: 1.0.0" against "Version
    // 1.0.0".
    const std::string version = (language == "en" ? "Version: " : "Version ") + Config().version;
    const std::string untranslated = "Version: " + Config().version;
    // A set, because a wrong text may stand for many frames and should be reported once. It is
    // checked after the wait, so that one failure lists all of them.
    std::set<std::string> wrong;
    // The condition of the wait doubles as the check. The survey comes before the question whether
    // start-up is done, so the last frame is looked at as well.
    game.WaitUntil(
        [&] {
          for (const driver::Sight& sight : driver::Survey()) {
            // A sight without text counts as an empty label. That passes for anything but the
            // version line, which would be reported.
            const std::string label = sight.text ? driver::LabelOf(*sight.text) : "";
            const bool isVersion = sight.object->Path().ends_with("Backdrop/Version");
            if (label.find("MISSING") != std::string::npos ||
                (isVersion && label != version && label != untranslated))
              wrong.insert(sight.object->Path() + ": " + label);
          }
          return done();
        },
        "the end of start-up");
    EXPECT_THAT(wrong, IsEmpty()) << "in " << language;
  }
};

TEST_P(StartupInEachLanguage, DrawsNoPlaceholderNorTheLanguageThatItLeavesFromTheFirstFrame) {
  const auto& [first, next] = GetParam();
  settings.language = first;
  Play([&](Session& game) {
    ExpectEveryFrameIn(game, first, [&] { return game.Sees("FirstButton"); });
    game.Tap("FirstButton");
    ExpectEveryFrameIn(game, first, [&] { return game.Sees("Form/Name"); });
  });
  settings.language = next;
  // Only one stop here, as the terms were agreed to in the launch before. No one registered in it,
  // so the form is still where start-up ends, now with the first language's data on disk.
  Play([&](Session& game) { ExpectEveryFrameIn(game, next, [&] { return game.Sees("Form/Name"); }); });
}

// The pairs form a ring, so each of the three languages is started in once and switched to once.
// The names read like "en_then_de".
INSTANTIATE_TEST_SUITE_P(EachLanguage, StartupInEachLanguage,
                         testing::Values(std::pair("en", "de"), std::pair("de", "fr"), std::pair("fr", "en")),
                         [](const auto& languages) {
                           return languages.param.first + "_then_" + languages.param.second;
                         });

TEST_F(Startup, ARevokedTokenLogsOutAndNoTokenIsEverWrittenDown) {
  Play([&](Session& game) {
    std::mutex logMutex;
    std::string written;
    // Subscribed before the player is created, so the first login is recorded too. It is declared
    // after the mutex and the string that its callback uses, and is therefore destroyed before
    // them. The lock is there for lines logged from other threads.
    const Log::Subscription recorder([&](LogType, std::string_view line) {
      const std::scoped_lock lock(logMutex);
      written += line;
    });
    game.AllowError("Unauthorized");
    Keep("id", game.StartAsPlayer({.coins = 777}));
    std::vector<std::string> tokens{PlayerIdentification::secToken.value()};

    // The server now knows another token than the running game, so the game's next request is
    // refused. The new token joins the list, as it must not be written down either.
    tokens.push_back(ReplaceToken(game.Server(), Profile::Id));
    Profile::LoadOnlineProfileDataAsync();
    game.Expect("You were logged out on this device.");
    game.Shot("logged_out");
    game.Tap("Log in");
    game.Expect("Splash");
    ExpectSameAccount(game);
    tokens.push_back(PlayerIdentification::secToken.value());

    // Held to the end of the story, so that no other thread adds to the text while it is extended
    // and searched.
    const std::scoped_lock lock(logMutex);
    for (const auto& file : std::filesystem::recursive_directory_iterator(settings.dataDir)) {
      if (file.is_regular_file()) written += File::Read(file.path());
    }
    // Proves that the recorder caught the log at all. With an empty text the search for tokens
    // would pass without showing anything.
    ASSERT_THAT(written, HasSubstr("USER FETCHED"));
    // Comparing positions keeps a failure message down to a number, where a substring matcher
    // would print the whole text, token included.
    for (const std::string& token : tokens) EXPECT_EQ(written.find(token), std::string::npos);
  });
}

TEST_F(Startup, ARestartAfterALongAbsenceTakesTheLogoutOfTheGameThatEndedAway) {
  Play([&](Session& game) {
    game.AllowError("Unauthorized");
    game.StartAsPlayer();
    ReplaceToken(game.Server(), Profile::Id);
    Profile::LoadOnlineProfileDataAsync();
    game.Expect("You were logged out on this device.");
    // The restart logs in again, as the dialog's button would have.
    game.RestartAfterAbsence();
    // The dialog belongs to the game that ended, and must not stand over the one that has logged
    // in again.
    game.ExpectNot("You were logged out on this device.");
    game.Tap("GoSkiButton");
    game.Expect("SelectedTrackName");
  });
}

TEST_F(Startup, ALogoutDuringStartupLeadsBackToTheMenu) {
  PlayOnce();
  Play([&](Session& game) {
    game.AllowError("Unauthorized");
    game.AllowError("Failed to load");
    // Only the second lookup is refused, so the logout strikes halfway through start-up, with no
    // menu yet to return to.
    game.Server().traffic().Spoil("user_profile", Fault::Error("Unauthorized"));
    game.Tap("Log in");
    ExpectSameAccount(game);
  });
}

}  // namespace
}  // namespace journeys
