/*
 * Merges the server's list of items with the definition tables. One template does the work for
 * cards and skills; the small IdOf and FamilyOf overloads hide which id and which family key each
 * kind uses.
 */
#include "game/collection/cards/card_collection.h"

#include "game/core/data_holder.h"
#include "game/prelude.h"

namespace game {
namespace {

int IdOf(const CardData& card) {
  return card.id_card;
}
int IdOf(const SkillData& skill) {
  return skill.id_skill;
}
int IdOf(const DefinitionCard& row) {
  return row.id_card;
}
int IdOf(const DefinitionSkill& row) {
  return row.id_skill;
}
int FamilyOf(const DefinitionCard& row) {
  return row.id_skier;
}
SkillKey FamilyOf(const DefinitionSkill& row) {
  return row;
}

template <class Item, class Row, class Family>
std::vector<Item> Complete(std::vector<Item> reported, const OrderedMap<int, Row>& rows,
                           const DataHolder::Groups<Family, Row>& families) {
  std::vector<Item> items;
  std::set<Family> seen;
  for (Item& item : reported) {
    const Row* row = rows.Find(IdOf(item));
    if (!row) {
      Log::Error("The server reported item {}, which has no definition", IdOf(item));
      continue;
    }
    // An item above its family's first row counts as owned even with no spare copies. With rows
    // 10, 11 and 12, a reported 11 with amount 0 is owned, while 10 with amount 0 is unlocked but
    // not owned.
    const bool levelledUp = IdOf(*row) != IdOf(families.at(FamilyOf(*row)).front());
    item.unlocked = true;
    item.owned = item.amount > 0 || levelledUp;
    seen.insert(FamilyOf(*row));
    items.push_back(item);
  }
  // A placeholder gets the family's first id and keeps the defaults: no copies, not unlocked, not
  // owned.
  for (const auto& [family, levels] : families) {
    if (!seen.contains(family)) items.push_back(Item{IdOf(levels.front())});
  }
  return items;
}

}  // namespace

std::vector<CardData> CompleteCards(std::vector<CardData> reported) {
  return Complete(std::move(reported), DataHolder::definitionCardsMap, DataHolder::skierKeyToDefinitionMap);
}

std::vector<SkillData> CompleteSkills(std::vector<SkillData> reported) {
  return Complete(std::move(reported), DataHolder::definitionSkillsMap, DataHolder::skillKeyToDefinitionMap);
}

}  // namespace game
