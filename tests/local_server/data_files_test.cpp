/*
 * Damages, swaps or withholds files in a server's data folder and checks what the next start makes
 * of them. Most tests build a PlayedFolder, change a file while no server runs, start a
 * LocalServer there, and compare Recovered(), the player and the files. Braces around a server
 * mark its exit, which renews the copy of the save, so checks inside and after them see different
 * moments. IsSound and HoldsAtLeastAsMuch are tested on small in-memory databases instead. Tests
 * that need a second user run the server in a child process and are skipped unless run as root.
 */
#include <regex>

#include <SQLiteCpp/Database.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "local_server/features/tutorial.h"
#include "local_server/server_fixture.h"
#include "support/forced_value.h"

namespace local_server {
namespace {

namespace fs = std::filesystem;

/// A data folder whose player has been through a clean start and exit.
struct PlayedFolder : ScratchFolder {
  // The server is local to the constructor, so it has exited by the time a test gets the folder.
  // It leaves server.db, settings.yaml and a copy of each behind; server.db.copy.old comes with
  // one more launch.
  PlayedFolder() {
    LocalServer server({.dataDir = path});
    player = CreatePlayer(server, "phone-1",
                          {.level = 3,
                           .coins = 777,
                           .cards = {{102, 3}},
                           .beatenTasks = {{101, 1}},
                           .bestTimes = {{101, "00:00:25.00"}}});
    // Read back from the server, so that later comparisons cover whatever cards the account holds
    // and not just card 102.
    cards = ReadPlayer(server, player).cards;
    server.ChangeSettings([](Settings& settings) {
      settings.country = "SVK";
      settings.storeKey = "operator-key";
    });
  }

  fs::path operator/(const char* name) const { return path / name; }

  // Opening for both reading and writing keeps the file's length and tail: 100 bytes at its start
  // are overwritten, which is the whole header of an SQLite database. A file that does not exist
  // is not created.
  void Garble(const char* name) const {
    std::fstream(path / name, std::ios::in | std::ios::out | std::ios::binary) << "[" << std::string(99, '!');
  }

  /// As an operator's tool would, with the server's checks of foreign keys off.
  void Run(const char* name, const char* sql) const {
    SQLite::Database(path / name, SQLite::OPEN_READWRITE).exec(sql);
  }

  /// A value that the checks of `table` refuse.
  void Force(const char* name, const char* table, const char* sql) const {
    support::ForceValue(path / name, table, sql);
  }

  /// The coins of the player in a copy.
  int CoinsIn(const char* name) const {
    // Opened for reading alone, so that looking at a copy does not change it.
    return SQLite::Database(path / name, SQLite::OPEN_READONLY)
        .execAndGet(fmt::format("SELECT money FROM wallets WHERE id_user = {}", player))
        .getInt();
  }

  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(path)) names.insert(entry.path().filename().string());
    return names;
  }

  int player = 0;
  std::map<int, int> cards;
};

Settings SettingsOf(LocalServer& server) {
  Settings settings;
  server.Transact([&](Context& context) { settings = context.settings; });
  return settings;
}

std::string Contents(const fs::path& file) {
  // A file that is missing or empty gives an empty string and no error, so two missing files would
  // compare as equal.
  std::stringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  return bytes.str();
}

/// Two accounts with their wallets and a log line, in the shape of the server's tables.
const Schema SCHEMA{
    .tables = {R"(
      CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, name TEXT);
      CREATE TABLE IF NOT EXISTS wallets (id_user INTEGER PRIMARY KEY, gems INTEGER NOT NULL CHECK (gems >= 0));
      CREATE TABLE IF NOT EXISTS best_times (id_user INTEGER, time INTEGER);
      CREATE TABLE IF NOT EXISTS logs (line TEXT))"},
    .ofEachAccount = {"wallets"},
    .progress = {"users", "wallets", "best_times"},
    .ranges = {{"wallets", "gems", 0, 1000}, {"best_times", "time", 2000, 9999, {{"id_user", 1}}}}};

/// As an earlier version made them, with no checks of the values.
std::unique_ptr<SQLite::Database> Arranged(const std::string& change) {
  auto database = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE);
  // Dropping the constraint from gems lets the cases store NULL or -500, which SCHEMA still
  // forbids. The pattern ends at the first closing parenthesis, so a check with parentheses inside
  // it would be cut in the middle.
  database->exec(
      std::regex_replace(SCHEMA.tables.front().text, std::regex(" NOT NULL CHECK \\([^)]*\\)"), ""));
  database->exec(R"(INSERT INTO users VALUES (1, 'Ann'), (2, 'Bo'); INSERT INTO wallets VALUES (1, 5), (2, 0);
                    INSERT INTO best_times VALUES (1, 2500); INSERT INTO logs VALUES ('started'))");
  database->exec(change);
  return database;
}

TEST(DataFiles, ADatabaseIsSoundWithEveryTableAndColumnAndEachAccountsOwnRows) {
  // A surplus wallet is fine while a missing one is not, as the check runs from accounts to
  // wallets. The text '12' passes because an INTEGER column turns it into the number 12, whereas
  // 'lots' stays a text. Ranges include their ends: 1000 gems pass and 1001 do not.
  const std::vector<std::tuple<const char*, std::string, bool>> cases{
      {"as made", "", true},
      {"with a table and a column more", "CREATE TABLE notes (text); ALTER TABLE users ADD COLUMN age", true},
      {"with no accounts", "DELETE FROM wallets; DELETE FROM users", true},
      {"with a wallet more than accounts", "INSERT INTO wallets VALUES (3, 0)", true},
      {"an account without its wallet", "DELETE FROM wallets WHERE id_user = 2", false},
      {"the wallets dropped", "DROP TABLE wallets", false},
      {"a table that holds nothing of an account dropped", "DROP TABLE logs", false},
      {"a column dropped", "ALTER TABLE wallets DROP COLUMN gems", false},
      {"a table renamed", "ALTER TABLE best_times RENAME TO times", false},
      {"a text where a number belongs", "UPDATE wallets SET gems = 'lots' WHERE id_user = 2", false},
      {"a NULL where none belongs", "UPDATE wallets SET gems = NULL WHERE id_user = 2", false},
      {"a value that its check refuses", "UPDATE wallets SET gems = -500 WHERE id_user = 2", false},
      {"a number written as a text", "UPDATE wallets SET gems = '12' WHERE id_user = 2", true},
      {"a value at the top of its range", "UPDATE wallets SET gems = 1000", true},
      {"a value past the top of its range", "UPDATE wallets SET gems = 1001 WHERE id_user = 2", false},
      {"a value below the range of its rows", "UPDATE best_times SET time = 1999", false},
      {"a NULL of a range", "UPDATE best_times SET time = NULL", false},
      {"a value of rows that no range bounds", "INSERT INTO best_times VALUES (2, 1)", true},
  };
  for (const auto& [name, change, sound] : cases) {
    EXPECT_EQ(IsSound(*Arranged(change), SCHEMA), sound) << name;
  }
}

TEST(DataFiles, ADatabaseHoldsAtLeastAsMuchAsAnotherWithAsManyRowsOfEachTableThatHoldsProgress) {
  const std::vector<std::tuple<const char*, std::string, bool, bool>> cases{
      // name, the change to one of two alike, whether it holds as much as the other, whether the other does
      {"alike", "", true, true},
      {"other values", "UPDATE wallets SET gems = 0", true, true},
      {"fewer rows of a table that holds no progress", "DELETE FROM logs", true, true},
      {"an account more", "INSERT INTO users VALUES (3, 'Cy'); INSERT INTO wallets VALUES (3, 0)", true,
       false},
      {"a best time fewer", "DELETE FROM best_times", false, true},
      {"a best time more and an account fewer",
       "INSERT INTO best_times VALUES (2, 2600); DELETE FROM wallets WHERE id_user = 2; "
       "DELETE FROM users WHERE id = 2",
       false, false},
  };
  for (const auto& [name, change, holdsAsMuch, otherHoldsAsMuch] : cases) {
    const auto changed = Arranged(change);
    const auto other = Arranged("");
    // Rows are counted and their values ignored. Both directions are asked because neither side
    // need win: a best time more does not make up for an account fewer.
    EXPECT_EQ(HoldsAtLeastAsMuch(*changed, *other, SCHEMA), holdsAsMuch) << name;
    EXPECT_EQ(HoldsAtLeastAsMuch(*other, *changed, SCHEMA), otherHoldsAsMuch) << name;
  }
}

TEST(DataFiles, AServerDbThatIsDamagedEmptiedMissingOrNoFileGivesWayToItsCopy) {
  // The damages come in three groups: the file itself is spoiled, replaced or gone; rows, tables
  // or a column are lost; or a value is one that the tables refuse. Run is bound by the tables'
  // own checks, so the last group goes through Force.
  const std::vector<std::pair<const char*, std::function<void(const PlayedFolder&)>>> damages{
      {"garbage over its head", [](const PlayedFolder& data) { data.Garble("server.db"); }},
      {"emptied", [](const PlayedFolder& data) { std::ofstream(data / "server.db", std::ios::trunc); }},
      {"a folder in its place",
       [](const PlayedFolder& data) {
         fs::remove(data / "server.db");
         fs::create_directory(data / "server.db");
       }},
      {"missing", [](const PlayedFolder& data) { fs::remove(data / "server.db"); }},
      {"a link in its place",
       [](const PlayedFolder& data) {
         // The file moved aside is intact, and following the link would find it. The link still
         // counts as damage, and a plain file has to take its place.
         fs::rename(data / "server.db", data / "elsewhere.db");
         fs::create_symlink(data / "elsewhere.db", data / "server.db");
       }},

      {"an account without its wallet",
       [](const PlayedFolder& data) { data.Run("server.db", "DELETE FROM wallets"); }},
      {"an account without its cards",
       [](const PlayedFolder& data) { data.Run("server.db", "DELETE FROM items"); }},
      {"the wallets dropped", [](const PlayedFolder& data) { data.Run("server.db", "DROP TABLE wallets"); }},
      {"the cards dropped", [](const PlayedFolder& data) { data.Run("server.db", "DROP TABLE items"); }},
      {"a column dropped",
       [](const PlayedFolder& data) { data.Run("server.db", "ALTER TABLE best_times DROP COLUMN ghost"); }},
      {"the best times lost",
       [](const PlayedFolder& data) { data.Run("server.db", "DELETE FROM best_times"); }},

      {"a text for the coins",
       [](const PlayedFolder& data) {
         data.Force("server.db", "wallets", "UPDATE wallets SET money = 'lots'");
       }},
      {"no coins",
       [](const PlayedFolder& data) {
         data.Force("server.db", "wallets", "UPDATE wallets SET money = NULL");
       }},
      {"coins below nothing",
       [](const PlayedFolder& data) {
         data.Force("server.db", "wallets", "UPDATE wallets SET money = -500");
       }},
      {"level 0",
       [](const PlayedFolder& data) { data.Force("server.db", "wallets", "UPDATE wallets SET level = 0"); }},
      {"a card without its level",
       [](const PlayedFolder& data) {
         data.Force("server.db", "items",
                    "UPDATE items SET level = NULL WHERE rowid = (SELECT MIN(rowid) FROM items)");
       }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    // Declared before the servers, so that it outlives them: locals are destroyed in reverse
    // order, and an exiting server still writes its copy into the folder.
    const PlayedFolder data;
    apply(data);
    {
      LocalServer server({.dataDir = data.path});
      EXPECT_EQ(server.Recovered(), Recovery::Restored);
      const PlayerState player = ReadPlayer(server, data.player);
      EXPECT_EQ(std::pair(player.level, player.coins), std::pair(3, 777));
      EXPECT_EQ(player.cards, data.cards);
      EXPECT_EQ(player.bestTimes.size(), 1);
    }
    // symlink_status looks at the entry itself, so a link left in place would fail here even if it
    // led to a good file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "server.db")));
    // SQLite removes these side files when the last connection closes in order, so one that is
    // left points to a database that was opened and not closed properly.
    for (const std::string& name : data.Names()) {
      EXPECT_FALSE(name.ends_with("-wal") || name.ends_with("-shm")) << name << " was left by judging a file";
    }
    // Only the copy can bring it back now.
    fs::remove(data / "server.db");
    // This second start has nothing but copies to work from, and so shows that the first did not
    // replace the good copy with the damaged save.
    LocalServer server({.dataDir = data.path});
    const PlayerState player = ReadPlayer(server, data.player);
    EXPECT_EQ(player.coins, 777) << "the copy still holds the account";
    EXPECT_EQ(player.cards, data.cards);
  }
}

TEST(DataFiles, AValueThatPlayNeverWritesGivesWayToTheCopy) {
  // The table, the change, and whether the save stays. The bounds are those of the game's tables: ten player
  // levels, cards to level 10, skills to level 8, three tasks a track, five divisions, 17.60 s down track
  // 101.
  const std::vector<std::tuple<const char*, const char*, bool>> cases{
      {"wallets", "UPDATE wallets SET money = 2000000000, gems = 2000000000", true},
      {"wallets", "UPDATE wallets SET money = 2147483648", false},
      {"wallets", "UPDATE wallets SET money = 2000000001", false},
      {"wallets", "UPDATE wallets SET gems = 2147483648", false},
      {"wallets", "UPDATE wallets SET gems = -5", false},
      {"wallets", "UPDATE wallets SET level = 10, experience = 5000", true},
      {"wallets", "UPDATE wallets SET level = 999", false},
      {"wallets", "UPDATE wallets SET level = 11", false},
      {"wallets", "UPDATE wallets SET level = 0", false},
      {"wallets", "UPDATE wallets SET experience = 5001", false},
      {"wallets", "UPDATE wallets SET experience = -1", false},
      {"items", "UPDATE items SET level = 10 WHERE kind = 'cards'", true},
      {"items", "UPDATE items SET level = 11 WHERE kind = 'cards'", false},
      {"items", "UPDATE items SET level = 99 WHERE kind = 'cards'", false},
      {"items", "INSERT INTO items SELECT id_user, 'skill', 1001, 8, 0 FROM wallets", true},
      {"items", "INSERT INTO items SELECT id_user, 'skill', 1001, 9, 0 FROM wallets", false},
      {"items", "UPDATE items SET amount = -3", false},
      {"items", "UPDATE items SET amount = 2147483648", false},
      {"best_times", "UPDATE best_times SET time = 1760", true},
      {"best_times", "UPDATE best_times SET time = 1759", false},
      {"best_times", "UPDATE best_times SET time = -1", false},
      {"best_times", "UPDATE best_times SET time = NULL", false},
      {"best_times", "UPDATE best_times SET ghost = NULL", false},
      {"tutorials", "UPDATE tutorials SET step = NULL", false},
      {"tutorials", "UPDATE tutorials SET step = 14", false},
      {"tutorials", "UPDATE tutorials SET step = -1", false},
      {"beaten_tasks", "UPDATE beaten_tasks SET count = 3", true},
      {"beaten_tasks", "UPDATE beaten_tasks SET count = 4", false},
      {"leagues", "UPDATE leagues SET division = 5", true},
      {"leagues", "UPDATE leagues SET division = 6", false},
      {"leagues", "UPDATE leagues SET division = 0", false},
      {"activity", "UPDATE activity SET races = NULL", false},
  };
  for (const auto& [table, change, stays] : cases) {
    SCOPED_TRACE(change);
    const PlayedFolder data;
    data.Force("server.db", table, change);
    // Read before the start, which moves the file aside, to compare with what is kept.
    const std::string changed = Contents(data / "server.db");
    LocalServer server({.dataDir = data.path});
    // A save at its bounds must be left in use, with nothing restored over it.
    if (stays) {
      EXPECT_EQ(server.Recovered(), Recovery::None);
      continue;
    }
    EXPECT_EQ(server.Recovered(), Recovery::Restored);
    const PlayerState player = ReadPlayer(server, data.player);
    EXPECT_EQ(std::pair(player.level, player.coins), std::pair(3, 777));
    EXPECT_EQ(player.bestTimes.at(101), "00:00:25.00");
    EXPECT_EQ(player.tutorialStep, LAST_TUTORIAL_STEP);
    // Compared inside EXPECT_TRUE, so that a mismatch prints the message and not the bytes of two
    // databases.
    EXPECT_TRUE(Contents(data / "server.db.damaged") == changed) << "the damaged file is kept as it was";
  }
}

TEST(DataFiles, WhatAStartCutShortLeftInPlaceOfTheNewCopyIsReplaced) {
  // The leftovers differ in how they get in the way: the folder is not empty, so removing it takes
  // more than a plain remove, and the link leads to a file that writing through it would
  // overwrite.
  const std::vector<std::pair<const char*, std::function<void(const PlayedFolder&)>>> leftovers{
      {"random bytes",
       [](const PlayedFolder& data) { data.Write("server.db.copy.new", std::string(999, '?')); }},
      {"a folder", [](const PlayedFolder& data) { fs::create_directories(data / "server.db.copy.new/a"); }},
      {"a link",
       [](const PlayedFolder& data) {
         data.Write("outside", "keep");
         fs::create_symlink(data / "outside", data / "server.db.copy.new");
       }},
  };
  for (const auto& [leftover, apply] : leftovers) {
    SCOPED_TRACE(leftover);
    const PlayedFolder data;
    apply(data);
    {
      LocalServer server({.dataDir = data.path});
      EXPECT_EQ(server.Recovered(), Recovery::None);
    }
    // With symlink_status a link counts as existing even when its target is gone, so this also
    // catches a dangling one.
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "server.db.copy.new")));
    if (fs::exists(data / "outside")) EXPECT_EQ(Contents(data / "outside"), "keep");
    // Spoiling the save now forces the next start to use the copies, which shows that the leftover
    // did not keep a usable one from being made.
    data.Garble("server.db");
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(ReadPlayer(server, data.player).coins, 777);
  }
}

TEST(DataFiles, AnExitKeepsACopyTooAndEachDamagedFileIsKept) {
  const PlayedFolder data;
  {
    LocalServer server({.dataDir = data.path});
    // The change comes after the start, so 900 can reach a copy only through the exit at the
    // closing brace. A copy from the start would still say 777.
    ChangePlayer(server, data.player, {.coins = 900});
  }
  data.Garble("server.db");
  {
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(ReadPlayer(server, data.player).coins, 900) << "the copy of the exit";
  }
  data.Garble("server.db");
  {
    // Starting and exiting is enough here: the start sets the second damaged file aside.
    const LocalServer server({.dataDir = data.path});
  }
  EXPECT_TRUE(fs::exists(data / "server.db.damaged"));
  // The second file gets a number instead of replacing the first, so neither is lost.
  EXPECT_TRUE(fs::exists(data / "server.db.damaged-2"));
}

TEST(DataFiles, TheCopyBeforeStandsInForADamagedCopyOrOneThatHoldsLess) {
  const std::vector<std::pair<const char*, std::function<void(const PlayedFolder&)>>> damages{
      {"garbage over its head", [](const PlayedFolder& data) { data.Garble("server.db.copy"); }},
      {"an account without its wallet",
       [](const PlayedFolder& data) { data.Run("server.db.copy", "DELETE FROM wallets"); }},
      {"the best times lost",
       [](const PlayedFolder& data) { data.Run("server.db.copy", "DELETE FROM best_times"); }},
      {"a text for the coins",
       [](const PlayedFolder& data) {
         data.Force("server.db.copy", "wallets", "UPDATE wallets SET money = 'lots'");
       }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    const PlayedFolder data;
    {
      // One more launch moves the copy on to server.db.copy.old, the last resort of this test.
      const LocalServer server({.dataDir = data.path});
    }
    // The save has to be damaged as well, or the start would have no need of a copy. With the
    // newer copy spoiled next, the older one is the sole good source.
    data.Run("server.db", "DELETE FROM wallets");
    apply(data);
    {
      LocalServer server({.dataDir = data.path});
      EXPECT_EQ(server.Recovered(), Recovery::Restored);
      const PlayerState player = ReadPlayer(server, data.player);
      EXPECT_EQ(player.coins, 777);
      EXPECT_EQ(player.bestTimes.size(), 1);
    }
    // After the exit both copies are good again. Had the spoiled copy been moved into the older
    // one's place, the second check would fail.
    EXPECT_EQ(data.CoinsIn("server.db.copy"), 777);
    EXPECT_EQ(data.CoinsIn("server.db.copy.old"), 777);
  }
}

TEST(DataFiles, AStartThatRestoresFromTheCopyKeepsTheOlderOneThatItDidNotRestoreFrom) {
  const PlayedFolder data;
  {
    const LocalServer server({.dataDir = data.path});  // the copy before
  }
  // A damage that no check sees reaches the newer copy alone.
  data.Run("server.db.copy", "UPDATE wallets SET money = 4999");
  // 4999 coins are a valid amount and no row is gone, so the newer copy passes for sound and is
  // the one restored from.
  data.Garble("server.db");
  {
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(server.Recovered(), Recovery::Restored);
    EXPECT_EQ(ReadPlayer(server, data.player).coins, 4999);
    // The start must not move the newer copy over the older one here: that would leave 4999 in
    // both places and the true 777 in neither.
    EXPECT_EQ(data.CoinsIn("server.db.copy.old"), 777);
  }
  EXPECT_EQ(data.CoinsIn("server.db.copy.old"), 777) << "after the exit too";
  EXPECT_EQ(data.CoinsIn("server.db.copy"), 4999);
}

TEST(DataFiles, TheOlderCopyComesFromAnEarlierLaunchSoThatItOutlivesWhatNoCheckSees) {
  const PlayedFolder data;
  // A valid amount again, this time in the save itself, so the start takes it as it is and
  // restores nothing.
  data.Run("server.db", "UPDATE wallets SET money = 4999");
  {
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(ReadPlayer(server, data.player).coins, 4999);
  }
  EXPECT_EQ(data.CoinsIn("server.db.copy"), 4999);
  // The launch moves the previous copy here once, and the exit renews server.db.copy without
  // moving it on. If the exit moved it too, both files would hold 4999.
  EXPECT_EQ(data.CoinsIn("server.db.copy.old"), 777) << "the copy from before the launch";
}

int LooseTables(const fs::path& file) {
  // Counts the tables that SQLite does not hold to their declared types. Its own tables, such as
  // sqlite_schema, are not strict either and are left out, so that a fully converted save gives 0.
  return SQLite::Database(file, SQLite::OPEN_READONLY)
      .execAndGet(
          "SELECT COUNT(*) FROM pragma_table_list WHERE schema = 'main' AND type = 'table' AND NOT strict "
          "AND name NOT LIKE 'sqlite_%'")
      .getInt();
}

TEST(DataFiles, ASaveOfAnEarlierVersionIsCarriedOverOnceWithACopyKeptFirstUnlessARowDoesNotFit) {
  const PlayedFolder data;
  // As earlier versions made them, which checked no types.
  const char* earlierTables = R"(PRAGMA writable_schema = ON;
                                 UPDATE sqlite_schema SET sql = replace(sql, ') STRICT', ')') WHERE type = 'table')";
  data.Run("server.db", earlierTables);
  const int looseTables = LooseTables(data / "server.db");
  // Guards the test itself: if the replacement matched nothing, the count would be 0 and the
  // checks below would prove little.
  ASSERT_GT(looseTables, 20);
  {
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(server.Recovered(), Recovery::None);
    const PlayerState player = ReadPlayer(server, data.player);
    EXPECT_EQ(std::pair(player.level, player.coins), std::pair(3, 777));
    EXPECT_EQ(player.cards, data.cards);
  }
  EXPECT_EQ(LooseTables(data / "server.db"), 0);
  // The older copy still has its loose tables, so it was taken before the tables were converted,
  // and the exit did not replace it.
  EXPECT_EQ(LooseTables(data / "server.db.copy.old"), looseTables) << "the save as it was, past the exit";

  data.Run("server.db", earlierTables);
  // Loose tables accept this text, but the strict ones do not, so the save cannot be carried over
  // and the start falls back on the copy with 777 coins.
  data.Run("server.db", "UPDATE wallets SET money = 'lots'");
  LocalServer server({.dataDir = data.path});
  EXPECT_EQ(server.Recovered(), Recovery::Restored);
  EXPECT_EQ(ReadPlayer(server, data.player).coins, 777);
}

TEST(DataFiles, ACopyThatCannotBeReadEitherIsSaidToBeSoAndEachDamagedFileIsKeptAsItWas) {
  const PlayedFolder data;
  {
    const LocalServer server({.dataDir = data.path});  // the copy before
  }
  std::map<std::string, std::string> damaged;
  for (const char* name :
       {"server.db", "server.db.copy", "server.db.copy.old", "settings.yaml", "settings.yaml.copy"}) {
    data.Garble(name);
    // The bytes after the damage are noted, since those are what the server has to keep.
    damaged[name] = Contents(data / name);
  }
  {
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(server.Recovered(), Recovery::CopyDamaged);
    EXPECT_EQ(server.SettingsRecovered(), Recovery::CopyDamaged);
    // With neither the settings nor their copy readable, the values of a fresh Settings apply and
    // the operator's key is gone.
    EXPECT_EQ(SettingsOf(server).storeKey, Settings().storeKey);
    EXPECT_NE(CreatePlayer(server, "phone-2"), 0) << "a new database works";
  }
  for (const auto& [name, bytes] : damaged) {
    EXPECT_TRUE(Contents(data.path / (name + ".damaged")) == bytes) << name << " is kept as it was";
  }

  // An empty file must not pass for settings that simply name nothing, as that would hide the loss
  // behind the defaults.
  std::ofstream(data / "settings.yaml.copy", std::ios::trunc);
  data.Garble("settings.yaml");
  {
    const LocalServer server({.dataDir = data.path});
    EXPECT_EQ(server.SettingsRecovered(), Recovery::CopyDamaged) << "an empty copy holds no settings";
  }
  data.Garble("server.db");
  data.Garble("settings.yaml");
  // With the copies gone there is nothing to restore from, and the outcome is Lost instead of
  // CopyDamaged, which tells of copies that exist but cannot be read.
  for (const char* name : {"server.db.copy", "server.db.copy.old", "settings.yaml.copy"})
    fs::remove(data / name);
  LocalServer server({.dataDir = data.path});
  EXPECT_EQ(server.Recovered(), Recovery::Lost);
  EXPECT_EQ(server.SettingsRecovered(), Recovery::Lost);
}

TEST(DataFiles, DamagedSettingsGiveWayToTheirCopy) {
  // Bytes over the first lines that still read as a mapping, with a name that is no setting.
  const std::string overFirstLines = "\xfd\x50\x29\x18\x4f\xc0\x94\x29\xc4\x25\xc2\xf5\xc9\x3a\xaa\xcc";
  for (const auto& [damage, spoil] :
       std::vector<std::pair<const char*, std::function<void(const PlayedFolder&)>>>{
           {"no YAML", [](const PlayedFolder& data) { data.Garble("settings.yaml"); }},
           {"a mapping with a name that is no setting",
            [&](const PlayedFolder& data) {
              // Overwrites the start and leaves the later lines, so that part of the file still
              // looks like settings.
              std::fstream(data / "settings.yaml", std::ios::in | std::ios::out | std::ios::binary)
                  << overFirstLines;
            }},
           // Which no one writes to, and which is never waited on.
           {"a pipe in its place",
            [](const PlayedFolder& data) {
              fs::remove(data / "settings.yaml");
              // Opening a pipe to read waits until someone opens it to write, so a start that
              // simply opened the file would hang this test.
              ASSERT_EQ(mkfifo((data / "settings.yaml").c_str(), 0600), 0);
            }},
       }) {
    SCOPED_TRACE(damage);
    const PlayedFolder data;
    spoil(data);
    // Contents would hang on the pipe as well, so the bytes are read from a plain file alone.
    const bool isPlain = fs::is_regular_file(data / "settings.yaml");
    const std::string spoiled = isPlain ? Contents(data / "settings.yaml") : "";
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(server.Recovered(), Recovery::None);
    EXPECT_EQ(server.SettingsRecovered(), Recovery::Restored);
    EXPECT_EQ(SettingsOf(server).country, "SVK");
    EXPECT_EQ(SettingsOf(server).storeKey, "operator-key");
    // The pipe is moved aside as it is, so its kind is checked where there are no bytes to
    // compare.
    if (isPlain)
      EXPECT_EQ(Contents(data / "settings.yaml.damaged"), spoiled);
    else
      EXPECT_TRUE(fs::is_fifo(fs::symlink_status(data / "settings.yaml.damaged")));
  }
}

bool IsPrivate(const fs::path& path) {
  // Looks at the bits for group and others and not at the owner's: 0600 and 0700 pass, 0640 does
  // not. A missing file fails too, because its permissions are reported as unknown, which has
  // those bits set.
  return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) == fs::perms::none;
}

TEST(DataFiles, OnlyTheirOwnerCanReadTheServersFilesAndLinksAreReplacedNotWrittenThrough) {
  // Under this umask a new file commonly comes out as 0644, so the privacy checked below has to
  // come from the server. The umask belongs to the whole process and is put back before the end.
  const mode_t umaskBefore = umask(022);
  const ScratchFolder outside;
  const PlayedFolder data;
  fs::permissions(data.path, fs::perms::all);
  fs::permissions(data / "server.db", fs::perms::all);
  data.Garble("settings.yaml.copy");
  // Stands for a damaged file set aside by an earlier start, which has to become private too. The
  // move also frees the name for the link made below.
  fs::rename(data / "settings.yaml.copy", data / "settings.yaml.copy.damaged");
  fs::permissions(data / "settings.yaml.copy.damaged", fs::perms::all);
  fs::remove(data / "settings.yaml");
  // The target does not exist, so writing through the link would create it, which is checked after
  // the exit. The other link leads to a file whose text would change instead.
  fs::create_symlink(outside.path / "settings.yaml", data / "settings.yaml");
  outside.Write("copy", "keep");
  fs::create_symlink(outside.path / "copy", data / "settings.yaml.copy");
  // Files of other programs keep their modes. The last name begins like the server's own, so
  // matching by prefix would wrongly take it in.
  const std::vector<std::pair<const char*, fs::perms>> others{
      {"index.html", fs::perms(0644)}, {"tool.sh", fs::perms(0755)}, {"server.db.notes", fs::perms(0644)}};
  for (const auto& [name, mode] : others) {
    data.Write(name, "not the server's");
    fs::permissions(data / name, mode);
  }
  {
    LocalServer server({.dataDir = data.path});
    CreatePlayer(server, "phone-2");
    EXPECT_EQ(fs::status(data.path).permissions(), fs::perms::all) << "a folder that exists keeps its mode";
    // Checked while the server runs, because server.db-wal and server.db-shm are there only as
    // long as the database is open.
    for (const char* name :
         {"server.db", "server.db-wal", "server.db-shm", "server.db.copy", "server.db.copy.old",
          "settings.yaml", "settings.yaml.copy", "settings.yaml.copy.damaged"})
      EXPECT_TRUE(IsPrivate(data / name)) << name;
    for (const auto& [name, mode] : others) EXPECT_EQ(fs::status(data / name).permissions(), mode) << name;
  }
  umask(umaskBefore);
  EXPECT_FALSE(fs::exists(outside.path / "settings.yaml"));
  EXPECT_EQ(Contents(outside.path / "copy"), "keep");
  EXPECT_FALSE(fs::is_symlink(data / "settings.yaml.copy"));

  // Neither new nor data exists yet, so the server has to make the parent folder too.
  const fs::path created = outside.path / "new" / "data";
  const LocalServer server({.dataDir = created});
  EXPECT_EQ(fs::status(created).permissions(), fs::perms::owner_all) << "a folder that the server makes";
}

/// Runs `work` in a child process as the user `nobody`, and returns its exit status and what it wrote to
/// stderr.
std::pair<int, std::string> AsNobody(const fs::path& folder, const std::function<void()>& work) {
  constexpr uid_t NOBODY = 65534;
  // Written beside the folder and not in it, since tests compare the folder's files from before
  // and after.
  const fs::path written = folder.parent_path() / (folder.filename().string() + ".stderr");
  // Giving up root cannot be undone within a process, so a child does it and the test process
  // stays root.
  const pid_t child = fork();
  if (child == 0) {
    // The order matters: the file is opened while still root, as nobody may lack the right to
    // create it, and the group changes before the user, because afterwards the process may no
    // longer change it. Status 2 tells a failed setup from work that threw, which gives 1.
    if (!std::freopen(written.c_str(), "w", stderr) || setgid(NOBODY) != 0 || setuid(NOBODY) != 0) _exit(2);
    int status = 0;
    try {
      work();
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}\n", failure.what());
      status = 1;
    }
    std::fflush(stderr);
    // _exit ends the child without running the destructors of objects it shares with the parent's
    // test or going on to further tests. It does not flush streams either, hence the flush before
    // it.
    _exit(status);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal has no exit status and gives -1, which matches none of the expected
  // ones.
  std::pair<int, std::string> outcome{WIFEXITED(status) ? WEXITSTATUS(status) : -1, Contents(written)};
  fs::remove(written);
  return outcome;
}

TEST(DataFiles, TheServerStartsBesideFilesOfOtherUsersAndNamesThoseOfItsOwnThatItCannotMakePrivate) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to hand the folder to another user";
  const ScratchFolder data;
  data.Write("README", "root's");
  data.Write("server.db.damaged", "root's");
  fs::permissions(data.path / "README", fs::perms(0644));
  fs::permissions(data.path / "server.db.damaged", fs::perms(0644));
  // Only the folder is handed over. The server may create files in it, but it cannot change the
  // mode of the two that still belong to root.
  ASSERT_EQ(chown(data.path.c_str(), 65534, 65534), 0);
  const auto [status, written] = AsNobody(data.path, [&] {
    LocalServer server({.dataDir = data.path});
    CreatePlayer(server, "phone-1");
  });
  EXPECT_EQ(status, 0) << written;
  // This name is one of the server's own, so failing to make it private is reported, without
  // stopping the start. README is not, and goes unmentioned.
  EXPECT_THAT(written, testing::HasSubstr((data.path / "server.db.damaged").string()));
  EXPECT_THAT(written, testing::Not(testing::HasSubstr("README")));
  EXPECT_EQ(fs::status(data.path / "README").permissions(), fs::perms(0644));
  EXPECT_TRUE(fs::exists(data.path / "server.db.copy"));
}

/// Each file in the folder, with a digest of its bytes.
std::map<std::string, std::string> Snapshot(const PlayedFolder& data) {
  std::map<std::string, std::string> files;
  // Comparing two of these maps shows files that were added, removed, renamed or changed. Modes
  // and owners are not part of it.
  for (const std::string& name : data.Names()) files[name] = Digest(Contents(data / name.c_str()));
  return files;
}

void HandOver(const fs::path& path) {
  // ASSERT returns from this function alone, so a failed chown fails the test without ending it at
  // the caller.
  ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0) << path;
}

TEST(DataFiles, AFileOrFolderThatTheServerMayNotOpenStopsTheStartAndChangesNothing) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to hand the folder to another user";
  // Where the other files are handed over too, and what the server names.
  const std::vector<std::tuple<const char*, std::vector<const char*>, const char*>> cases{
      {"the folder alone", {}, "server.db"},
      {"all but the older copy",
       {"server.db", "server.db.copy", "settings.yaml", "settings.yaml.copy"},
       "server.db.copy.old"},
      {"all but the copy of the settings",
       {"server.db", "server.db.copy", "server.db.copy.old", "settings.yaml"},
       "settings.yaml.copy"},
  };
  for (const auto& [handedOver, files, named] : cases) {
    SCOPED_TRACE(handedOver);
    const PlayedFolder data;
    {
      const LocalServer server({.dataDir = data.path});  // the copy before
    }
    HandOver(data.path);
    // Files that are not listed stay with root, and since the server made them private, nobody may
    // not open them.
    for (const char* file : files) HandOver(data / file);
    // Taken after the files change hands and before the start, so that a difference can only come
    // from the server.
    const auto before = Snapshot(data);
    const auto [status, written] =
        AsNobody(data.path, [&] { const LocalServer server({.dataDir = data.path}); });
    EXPECT_EQ(status, 1);
    EXPECT_THAT(written,
                testing::HasSubstr((data / named).string() +
                                   " belongs to root, and the server runs as nobody, who may not open it"));
    EXPECT_EQ(Snapshot(data), before) << "nothing was judged, moved or written";

    // With the remaining files handed over the same folder has to work, which shows that the
    // refused start left nothing behind that harms the next.
    for (const std::string& file : data.Names()) HandOver(data / file.c_str());
    const auto [statusAfter, writtenAfter] = AsNobody(data.path, [&] {
      LocalServer server({.dataDir = data.path});
      const PlayerState player = ReadPlayer(server, data.player);
      // A failed EXPECT in the child would not reach the parent's test, so a mismatch is thrown
      // and arrives as status 1 with its message.
      if (player.level != 3 || player.cards != data.cards)
        throw std::runtime_error("the player came back changed");
    });
    EXPECT_EQ(statusAfter, 0) << writtenAfter;
    EXPECT_THAT(writtenAfter, testing::Not(testing::HasSubstr("damaged")));
  }

  // The reverse case: the files belong to nobody but the folder to root. Being able to open the
  // save is not enough, as the server also creates and renames files beside it.
  const PlayedFolder data;
  for (const std::string& file : data.Names()) HandOver(data / file.c_str());
  const auto before = Snapshot(data);
  const auto [status, written] =
      AsNobody(data.path, [&] { const LocalServer server({.dataDir = data.path}); });
  EXPECT_EQ(status, 1);
  EXPECT_THAT(written,
              testing::HasSubstr(data.path.string() +
                                 " belongs to root, and the server runs as nobody, who may not write in it"));
  EXPECT_EQ(Snapshot(data), before);
}

TEST(DataFiles, AFileOrFolderOfTheUsersOwnWhoseModeWithholdsARightNamesThatRight) {
  if (geteuid() != 0) GTEST_SKIP() << "needs to hand the folder to another user";
  // The mode of the file or folder, and the right that the server names.
  const std::vector<std::tuple<const char*, fs::perms, const char*>> cases{
      {"server.db", fs::perms(0400), "mode 0400 does not let its owner write it"},
      {"server.db.copy", fs::perms(0200), "mode 0200 does not let its owner read it"},
      {"", fs::perms(0500), "mode 0500 does not let its owner write in it"},
  };
  for (const auto& [name, mode, named] : cases) {
    SCOPED_TRACE(named);
    const PlayedFolder data;
    for (const std::string& file : data.Names()) HandOver(data / file.c_str());
    HandOver(data.path);
    // An empty name stands for the folder itself.
    const fs::path target = *name ? data / name : data.path;
    // The mode holds back the child, which runs as nobody. The parent is root and can read the
    // files whatever their mode, so the snapshots still work.
    fs::permissions(target, mode);
    const auto before = Snapshot(data);
    const auto [status, written] =
        AsNobody(data.path, [&] { const LocalServer server({.dataDir = data.path}); });
    fs::permissions(data.path, fs::perms::owner_all);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(written,
                testing::HasSubstr(fmt::format("{} belongs to nobody, who runs the server, but its {}",
                                               target.string(), named)));
    EXPECT_EQ(Snapshot(data), before);
  }
}

TEST(DataFiles, ASaveThatCannotBeOpenedForAnotherReasonThanRightsIsNamedAndLeftAsItIs) {
  const PlayedFolder data;
  // SQLite keeps its write-ahead log under this name, so a folder there stops the database from
  // opening although the save is intact and its rights are in order.
  fs::create_directory(data / "server.db-wal");
  try {
    const LocalServer server({.dataDir = data.path});
    ADD_FAILURE() << "the server started";
  } catch (const CannotOpen& failure) {
    EXPECT_EQ(failure.file, data / "server.db");
    EXPECT_THAT(failure.what(), testing::HasSubstr((data / "server.db").string() + " could not be opened: "));
  }
  // Failing to open says nothing about the contents. Setting the file aside here would swap a good
  // save for a copy.
  EXPECT_FALSE(fs::exists(data / "server.db.damaged")) << "no damage of what it holds";
  // With the obstacle gone the same save opens, and Recovery::None confirms that it is the save
  // itself and not a copy.
  fs::remove(data / "server.db-wal");
  LocalServer server({.dataDir = data.path});
  EXPECT_EQ(server.Recovered(), Recovery::None);
  EXPECT_EQ(ReadPlayer(server, data.player).coins, 777);
}

}  // namespace
}  // namespace local_server
