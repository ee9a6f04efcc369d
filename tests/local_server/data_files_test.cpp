#include <sys/stat.h>

#include "local_server/server_fixture.h"

namespace local_server {
namespace {

namespace fs = std::filesystem;

/// A data folder whose player has been through a clean start and exit.
struct PlayedFolder : ScratchFolder {
  PlayedFolder() {
    LocalServer server({.dataDir = path});
    player = CreatePlayer(server, "phone-1", {.level = 3, .coins = 777});
    server.ChangeSettings([](Settings& settings) {
      settings.country = "SVK";
      settings.storeKey = "operator-key";
    });
  }

  fs::path operator/(const char* name) const { return path / name; }

  void Garble(const char* name) const {
    std::fstream(path / name, std::ios::in | std::ios::out | std::ios::binary) << "[" << std::string(99, '!');
  }

  int player = 0;
};

Settings SettingsOf(LocalServer& server) {
  Settings settings;
  server.Transact([&](Context& context) { settings = context.settings; });
  return settings;
}

std::string Contents(const fs::path& file) {
  std::stringstream bytes;
  bytes << std::ifstream(file).rdbuf();
  return bytes.str();
}

TEST(DataFiles, AServerDbThatIsDamagedEmptiedMissingOrNoFileGivesWayToItsCopy) {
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
         fs::rename(data / "server.db", data / "elsewhere.db");
         fs::create_symlink(data / "elsewhere.db", data / "server.db");
       }},
  };
  for (const auto& [damage, apply] : damages) {
    SCOPED_TRACE(damage);
    const PlayedFolder data;
    apply(data);
    {
      LocalServer server({.dataDir = data.path});
      EXPECT_EQ(server.Recovered(), Recovery::Restored);
      const PlayerState player = ReadPlayer(server, data.player);
      EXPECT_EQ(std::pair(player.level, player.coins), std::pair(3, 777));
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "server.db")));
    // Only the copy can bring it back now.
    fs::remove(data / "server.db");
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(ReadPlayer(server, data.player).coins, 777) << "the copy still holds the account";
  }
}

TEST(DataFiles, WhatAStartCutShortLeftInPlaceOfTheNewCopyIsReplaced) {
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
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "server.db.copy.new")));
    if (fs::exists(data / "outside")) EXPECT_EQ(Contents(data / "outside"), "keep");
    data.Garble("server.db");
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(ReadPlayer(server, data.player).coins, 777);
  }
}

TEST(DataFiles, AnExitKeepsACopyTooAndEachDamagedFileIsKept) {
  const PlayedFolder data;
  {
    LocalServer server({.dataDir = data.path});
    ChangePlayer(server, data.player, {.coins = 900});
  }
  data.Garble("server.db");
  {
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(ReadPlayer(server, data.player).coins, 900) << "the copy of the exit";
  }
  data.Garble("server.db");
  {
    const LocalServer server({.dataDir = data.path});
  }
  EXPECT_TRUE(fs::exists(data / "server.db.damaged"));
  EXPECT_TRUE(fs::exists(data / "server.db.damaged-2"));
}

TEST(DataFiles, TheCopyBeforeStandsInForADamagedCopy) {
  const PlayedFolder data;
  {
    const LocalServer server({.dataDir = data.path});
  }
  data.Garble("server.db");
  data.Garble("server.db.copy");
  LocalServer server({.dataDir = data.path});
  EXPECT_EQ(server.Recovered(), Recovery::Restored);
  EXPECT_EQ(ReadPlayer(server, data.player).coins, 777);
}

TEST(DataFiles, ACopyThatCannotBeReadEitherIsSaidToBeSo) {
  const PlayedFolder data;
  for (const char* name : {"server.db", "server.db.copy", "server.db.copy.old", "settings.yaml"})
    data.Garble(name);
  std::ofstream(data / "settings.yaml.copy", std::ios::trunc);
  {
    LocalServer server({.dataDir = data.path});
    EXPECT_EQ(server.Recovered(), Recovery::CopyDamaged);
    EXPECT_EQ(server.SettingsRecovered(), Recovery::CopyDamaged) << "an empty copy holds no settings";
    EXPECT_EQ(SettingsOf(server).storeKey, Settings().storeKey);
    EXPECT_NE(CreatePlayer(server, "phone-2"), 0) << "a new database works";
  }
  data.Garble("server.db");
  data.Garble("settings.yaml");
  for (const char* name : {"server.db.copy", "server.db.copy.old", "settings.yaml.copy"})
    fs::remove(data / name);
  LocalServer server({.dataDir = data.path});
  EXPECT_EQ(server.Recovered(), Recovery::Lost);
  EXPECT_EQ(server.SettingsRecovered(), Recovery::Lost);
}

TEST(DataFiles, DamagedSettingsGiveWayToTheirCopy) {
  const PlayedFolder data;
  data.Garble("settings.yaml");
  LocalServer server({.dataDir = data.path});
  EXPECT_EQ(server.Recovered(), Recovery::None);
  EXPECT_EQ(server.SettingsRecovered(), Recovery::Restored);
  EXPECT_EQ(SettingsOf(server).country, "SVK");
  EXPECT_EQ(SettingsOf(server).storeKey, "operator-key");
}

TEST(DataFiles, OnlyTheirOwnerCanReadTheFilesAndLinksAreReplacedNotWrittenThrough) {
  const mode_t umaskBefore = umask(022);
  const ScratchFolder outside;
  const PlayedFolder data;
  fs::permissions(data.path, fs::perms::all);
  fs::permissions(data / "server.db", fs::perms::all);
  fs::remove(data / "settings.yaml");
  fs::create_symlink(outside.path / "settings.yaml", data / "settings.yaml");
  outside.Write("copy", "keep");
  fs::remove(data / "settings.yaml.copy");
  fs::create_symlink(outside.path / "copy", data / "settings.yaml.copy");
  {
    LocalServer server({.dataDir = data.path});
    CreatePlayer(server, "phone-2");
    const auto isPrivate = [](const fs::path& path) {
      return (fs::status(path).permissions() & (fs::perms::group_all | fs::perms::others_all)) ==
             fs::perms::none;
    };
    EXPECT_EQ(fs::status(data.path).permissions(), fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(data / "server.db-wal"));
    for (const fs::directory_entry& entry : fs::directory_iterator(data.path)) {
      if (!entry.is_symlink()) EXPECT_TRUE(isPrivate(entry.path())) << entry.path();
    }
  }
  umask(umaskBefore);
  EXPECT_FALSE(fs::exists(outside.path / "settings.yaml"));
  EXPECT_EQ(Contents(outside.path / "copy"), "keep");
  EXPECT_FALSE(fs::is_symlink(data / "settings.yaml.copy"));
}

}  // namespace
}  // namespace local_server
