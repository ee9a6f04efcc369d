/*
 * Answers questions about upgrades from the definition tables in DataHolder: the row of another
 * level, the best attributes of a discipline, and the figure shown for a skill. The rows it hands
 * out point into those tables and are not copies.
 */
#include "game/collection/upgrades/upgrade_rules.h"

#include <charconv>
#include <sstream>

#include "game/core/data_holder.h"

namespace game {
namespace {

// The keys of an effect whose values change the skier; the others say when and for how long.
constexpr int FIRST_STRENGTH_KEY = 31;
constexpr int LAST_STRENGTH_KEY = 49;

template <class Row, class Key>
const Row* FindLevel(const DataHolder::Groups<Key, Row>& families, const Key& family, int level) {
  const std::vector<Row>* rows = families.Find(family);
  if (!rows) return nullptr;
  // Matches the level itself and not the position, so the rows need not be sorted or start at
  // level 1.
  const auto row = std::ranges::find(*rows, level, &Row::level);
  return row == rows->end() ? nullptr : &*row;
}

}  // namespace

const DefinitionCard* RowAtLevel(const DefinitionCard& row, int level) {
  return FindLevel(DataHolder::skierKeyToDefinitionMap, row.id_skier, level);
}

const DefinitionSkill* RowAtLevel(const DefinitionSkill& row, int level) {
  // The template arguments are spelled out because `row` is no SkillKey itself, and deduction
  // would find two different key types.
  return FindLevel<DefinitionSkill, SkillKey>(DataHolder::skillKeyToDefinitionMap, row, level);
}

Attributes AttributesOf(const DefinitionCard& row) {
  return {row.speed, row.acceleration, row.agility, row.stamina};
}

Attributes BestAttributesOf(int discipline) {
  Attributes best{};
  for (const auto& [id, row] : DataHolder::definitionCardsMap) {
    if (row.type_skier != discipline) continue;
    // Each attribute is raised on its own, so the result may mix the speed of one row with the
    // stamina of another. A discipline without rows gives four zeros.
    std::ranges::transform(best, AttributesOf(row), best.begin(), std::ranges::max);
  }
  return best;
}

std::string GetSkillValue(const DefinitionSkill* row) {
  // Drops the first and last character and splits the rest at commas. "{5:3, 31:20}" skips key 5,
  // which is below the range, and returns "20". A null row or a value shorter than two characters
  // ends in "Not found".
  std::istringstream items(row && row->value.size() >= 2 ? row->value.substr(1, row->value.size() - 2) : "");
  for (std::string item; std::getline(items >> std::ws, item, ',');) {
    item.erase(item.find_last_not_of(' ') + 1);
    const size_t colon = item.find(':');
    if (colon == std::string::npos) continue;
    // Reset for each item: if no number can be read the key stays 0, outside the range, and the
    // item is skipped.
    int key = 0;
    std::from_chars(item.data(), item.data() + colon, key);
    if (key >= FIRST_STRENGTH_KEY && key <= LAST_STRENGTH_KEY) return item.substr(colon + 1);
  }
  return "Not found";
}

}  // namespace game
