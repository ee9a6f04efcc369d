#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "local_server/local_server.h"

namespace local_server {

struct ArrangedChest {
  int tier = 1;
  /// Nothing for a locked chest, 0 for one that is ready.
  std::optional<int> secondsLeft;

  bool operator==(const ArrangedChest&) const = default;
};

/// A player as a test needs them. What is left unset stays as it is; a new account has 200 coins, 30 gems,
/// the resorts 1 and 5 and a skier of every discipline.
struct PlayerSetup {
  std::optional<int> tutorialStep;
  std::optional<int> level;
  std::optional<int> experience;
  std::optional<int> coins;
  std::optional<int> gems;
  std::optional<int> activityPoints;
  /// Copies by id. The id is that of the level at which the player holds the card or skill.
  std::map<int, int> cards;
  std::map<int, int> skills;
  /// Put into the free slots.
  std::vector<ArrangedChest> chests;
  /// How many of a track's tasks are beaten, by track id. Their medals unlock resorts.
  std::map<int, int> beatenTasks;
  /// Unlocked whatever the medals.
  std::set<int> resorts;
  /// "hh:mm:ss.ff" by track id, with no ghost. They enter the player into the resort's cup.
  std::map<int, std::string> bestTimes;
};

/// What the server holds of a player, in the terms of `PlayerSetup`.
struct PlayerState {
  std::string name;
  std::string country;
  bool consent = false;
  int tutorialStep = 0;
  int level = 0;
  int experience = 0;
  int coins = 0;
  int gems = 0;
  int activityPoints = 0;
  /// Only those that the player owns.
  std::map<int, int> cards;
  std::map<int, int> skills;
  std::vector<ArrangedChest> chests;
  std::map<int, int> beatenTasks;
  std::set<int> resorts;
  std::map<int, std::string> bestTimes;
  /// "lang", "push_open_chest" and the others, as far as the game has sent them.
  std::map<std::string, std::string> settings;
};

/// Registers a device's player, who has consented and, unless `setup` says otherwise, finished the tutorial.
/// Returns their id.
int CreatePlayer(LocalServer& server, const std::string& deviceId, PlayerSetup setup = {},
                 const std::string& name = "Tester", const std::string& country = "GBR");

void ChangePlayer(LocalServer& server, int user, const PlayerSetup& setup);
PlayerState ReadPlayer(LocalServer& server, int user);

/// A new token for the player. The one that their game holds stops working, which logs it out.
std::string ReplaceToken(LocalServer& server, int user);

/// The JSON texts that games have sent to a remote log such as "log_race_results", oldest first.
std::vector<std::string> RemoteLog(LocalServer& server, const std::string& log);

}  // namespace local_server
