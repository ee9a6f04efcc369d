#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "local_server/core/json.h"

namespace local_server {

enum class RewardType { Money, Gems, Chests, Cards, Skill, Experiences, Medals };
NLOHMANN_JSON_SERIALIZE_ENUM(RewardType, {{RewardType::Money, "money"},
                                          {RewardType::Gems, "gems"},
                                          {RewardType::Chests, "chests"},
                                          {RewardType::Cards, "cards"},
                                          {RewardType::Skill, "skill"},
                                          {RewardType::Experiences, "experiences"},
                                          {RewardType::Medals, "medals"}})

struct Reward {
  RewardType reward;
  /// A card's or a skill's id at any level, or a chest's tier.
  int id_item = 0;
  int amount = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Reward, reward, id_item, amount)

/// A skier or a skill at one level. The levels of a family have consecutive ids.
struct Item {
  /// `Cards` or `Skill`.
  RewardType kind;
  int id;
  /// The skier's id or the skill's type.
  int type;
  int tier;
  int discipline;
  /// The resort that unlocks it.
  int resort;
  int level;
  int maxLevel;
  /// Copies and coins that the next level takes, and the experience that it gives.
  int upgradeAmount;
  int upgradeCost;
  int experience;

  /// The id of the first level.
  int Family() const { return id - level + 1; }
};

/// A recorded descent.
struct Run {
  /// Hundredths of a second.
  int time = 0;
  std::string splits;
  /// Base64; empty if there is none.
  std::string ghost;
  /// How well the autopilot skied, 0 to 1.
  double skill = 0;
};

struct Track {
  int id;
  /// 0 for the tutorial's tracks.
  int resort;
  int discipline;
  /// The recommended skier, at the level that opponents race with.
  int opponentCard;
  /// Hundredths of a second: no honest race down it is faster.
  int floor;
  /// Fastest first, and never empty.
  std::vector<Run> runs;
  /// What each task pays, the first task first.
  std::vector<std::vector<Reward>> taskRewards;

  const Run& RunClosestTo(double skill) const;
  /// Whether a race down it could have taken that long.
  bool Allows(int time) const { return time >= floor; }
};

struct Resort {
  int id;
  /// 1 alpine, 2 freeride.
  int mode;
  /// Medals of its mode that unlock it.
  int medals;
  std::vector<int> tracks;
};

/// All that is the same for every player: the tables and texts of the content folder, with their formulas
/// worked out.
class World {
 public:
  /// A definition table as the game gets it.
  struct Section {
    Json rows;
    std::string hash;
  };

  /// Throws, naming the file, if the content holds a mistake.
  explicit World(const std::filesystem::path& contentDir);

  /// tables/<name>.yaml.
  const Json& File(const std::string& name) const;
  /// A section's rows, such as those of "definition_levels".
  const Json& Rows(const std::string& section) const { return sections.at(section).rows; }
  /// The first row of a section that holds all of `values`; null if there is none.
  const Json* FindRow(const std::string& section, const Json& values) const;
  /// The player level at which "clubs", "events" and the like open.
  int UnlockLevel(const std::string& element) const;

  const Item* FindItem(RewardType kind, int id) const;
  const Track* FindTrack(int id) const;
  const Resort* FindResort(int id) const;

  /// Every top-level key of the files that starts with "definition_", and the computed ones.
  std::map<std::string, Section> sections;
  /// A language's rows of `definition_texts` as the JSON that the game gets. Nothing else reads them, and as
  /// objects they would take several times the room.
  struct Texts {
    std::string json;
    std::string hash;

    Json Rows() const { return Json::parse(json); }
  };

  /// By language.
  std::map<std::string, Texts> texts;
  std::map<std::pair<RewardType, int>, Item> items;
  std::map<int, Track> tracks;
  /// In the order in which they unlock.
  std::vector<Resort> resorts;

 private:
  std::map<std::string, Json> files;
};

}  // namespace local_server
