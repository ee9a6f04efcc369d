/*
 * Works out each level of each skier and skill from a few authored tables and stores the result
 * twice: as an `Item` in `world.items`, where `FindItem` looks it up, and as a row of a definition
 * section. Both expanders walk the levels from 1 to `LevelCount`, build an `Item`, let `AddLevel`
 * store it and begin the row, and then add the columns of their own kind. Tracks and daily deals
 * are derived from `world.items`, so these expanders have to run before theirs.
 */
#include "local_server/world/formulas.h"

namespace local_server {
namespace {

/// The game offers an upgrade whenever the copies suffice, also at the last level.
constexpr int UNREACHABLE_COPIES = 999'999;

/// Adds one level of a family to the world, and returns the columns that cards and skills have in common.
Json AddLevel(World& world, const Json& file, Item item) {
  const Json& upgrades = file.at("upgrades");
  item.maxLevel = static_cast<int>(upgrades.size()) + 1;
  item.upgradeAmount = UNREACHABLE_COPIES;
  // Upgrade n leads from level n to n + 1, so the last level has no entry to read. It keeps the
  // unreachable number of copies, and its cost and experience stay at the 0 that the callers'
  // initializers leave.
  if (item.level < item.maxLevel) {
    const Json& upgrade = upgrades.at(item.level - 1);
    const Json& tier = file.at("tiers").at(item.tier - 1);
    const auto scaled = [&](const char* column) {
      // Rounds up, so a fraction still costs a whole unit: 10 copies at a tier factor of 1.25 make
      // 12.5, and 13 are asked for.
      return static_cast<int>(std::ceil(upgrade.at(column).get<double>() * tier.at(column).get<double>()));
    };
    item.upgradeAmount = scaled("copies");
    item.upgradeCost = scaled("coins");
    item.experience = scaled("experience");
  }
  world.items.emplace(std::pair(item.kind, item.id), item);
  // A family is listed once under its resort, by its first level.
  if (item.level == 1) {
    world.sections["definition_resort_reward"].rows.push_back(
        {{"id_resort", item.resort}, {"type_reward", item.kind}, {"id_reward", item.id}, {"amount", 0}});
  }
  return {{"tier", item.tier},
          {"level", item.level},
          {"type_skier", item.discipline},
          {"upgrade_amount", item.upgradeAmount},
          {"upgrade_cost", item.upgradeCost},
          {"experience", item.experience}};
}

// The shares for level, tier and specialization are added up before they are applied once to the
// discipline's base, so they do not compound. With 0.1 per level, 0.2 per tier and 0.05 for the
// specialization, level 3 of tier 2 grows by 0.2 + 0.2 + 0.05, and a base of 100 becomes 145.
Json CardAttributes(const Json& file, const Json& skier, int level) {
  const Json& discipline = file.at("disciplines").at(skier.at("discipline").get<int>() - 1);
  const Json& specialization = file.at("specializations").at(skier.at("specialization").get<std::string>());
  const auto points = [&](const char* attribute) {
    const auto of = [&](const Json& row) { return row.at(attribute).get<double>(); };
    const double growth = of(file.at("per_level")) * (level - 1) +
                          of(file.at("per_tier")) * (skier.at("tier").get<int>() - 1) + of(specialization);
    return Grown(of(discipline), growth, 1);
  };
  const auto tired = [&](const char* attribute) {
    // Starts from the points already rounded, so the tired value is a share of the number in the
    // row.
    return std::lround(points(attribute) * file.at("exhausted").at(attribute).get<double>());
  };
  Json row{{"attribute_1", points("speed")},      {"attribute_2", points("acceleration")},
           {"attribute_3", points("agility")},    {"stam_max", points("stamina")},
           {"stam_attribute_1", tired("speed")},  {"stam_attribute_2", tired("acceleration")},
           {"stam_attribute_3", tired("agility")}};
  for (const char* column :
       {"slope_speed", "turn_speed", "senzitivity", "min_stam_spend", "max_stam_spend"}) {
    row[column] = discipline.at(column);
  }
  return row;
}

// Puts the strength at this level in place of each letter v, so the effect can hold no other v. A
// first value of 5 with a step of 2.5 gives 10 at level 3. The loop ends because a formatted
// number contains no v.
std::string SkillEffect(const Json& skill, int level) {
  const double strength = skill.at("first").get<double>() + skill.at("step").get<double>() * (level - 1);
  std::string effect = skill.at("effect");
  for (auto at = effect.find('v'); at != std::string::npos; at = effect.find('v')) {
    effect.replace(at, 1, fmt::format("{:g}", strength));
  }
  return effect;
}

// Has to agree with `maxLevel` in `AddLevel`: n upgrades connect n + 1 levels.
int LevelCount(const Json& file) {
  return static_cast<int>(file.at("upgrades").size()) + 1;
}

}  // namespace

void ExpandSkiers(World& world, const Json& file) {
  for (const Json& skier : file.at("skiers")) {
    for (int level = 1; level <= LevelCount(file); ++level) {
      const Item card{.kind = RewardType::Cards,
                      .id = CardId(skier.at("id"), level),
                      .type = skier.at("id"),
                      .tier = skier.at("tier"),
                      .discipline = skier.at("discipline"),
                      .resort = skier.at("resort"),
                      .level = level};
      Json row = AddLevel(world, file, card);
      row.update(CardAttributes(file, skier, level));
      row.update({{"id_card", card.id}, {"id_skier", card.type}, {"slots", card.tier}});
      world.sections["definition_cards_new"].rows.push_back(std::move(row));
    }
  }
}

void ExpandSkills(World& world, const Json& file) {
  for (const Json& skill : file.at("skills")) {
    for (const auto& [discipline, resort] : skill.at("resort_by_discipline").items()) {
      for (int level = 1; level <= LevelCount(file); ++level) {
        // The id leaves ten levels to a type before it runs into the next one: discipline 2, type
        // 3, level 4 is 2034.
        const Item item{.kind = RewardType::Skill,
                        .id = SkillId(std::stoi(discipline), skill.at("type"), level),
                        .type = skill.at("type"),
                        .tier = skill.at("tier"),
                        .discipline = std::stoi(discipline),
                        .resort = resort,
                        .level = level};
        Json row = AddLevel(world, file, item);
        row.update({{"id_skill", item.id},
                    {"type", item.type},
                    {"order", item.type},
                    {"value", SkillEffect(skill, level)}});
        world.sections["definition_skill"].rows.push_back(std::move(row));
      }
    }
  }
}

}  // namespace local_server
