#pragma once

#include "local_server/world/world.h"

namespace local_server {

// Each of these works one file's formulas out into the world's records and sections. The files explain them.

void ExpandSkiers(World& world, const Json& file);
void ExpandSkills(World& world, const Json& file);
/// `runs` holds the recorded runs by track id.
void ExpandResorts(const std::map<std::string, Json>& runs, World& world, const Json& file);
void ExpandChests(World& world, const Json& file);
void ExpandSeasonRewards(World& world, const Json& file);
void ExpandEventRewards(World& world, const Json& file);
void ExpandDailyDeals(World& world, const Json& file);

/// The tutorial counts on the starter's second level being card 53.
constexpr int CardId(int skier, int level) {
  return 50 * skier + level + 1;
}

constexpr int SkillId(int discipline, int type, int level) {
  return 1000 * discipline + 10 * type + level;
}

/// `base` after `steps` steps that each add `rate` times the base, to the nearest whole number.
inline int Grown(double base, double rate, int steps) {
  return static_cast<int>(std::lround(base * (1 + rate * steps)));
}

}  // namespace local_server
